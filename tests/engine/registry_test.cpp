/*
 * Checks that operations registered under a type and a name can be looked up, bound to a button
 * with an argument and run by a click, and that pointer and key input drive buttons and joysticks.
 * A test fills a fresh Engine, registers a scene builder as index 0 and loads it; the body then
 * finds the components the builder made. Operations are registered before the scene loads, because
 * bind looks them up while the builder runs. Target writes down the calls it receives, so one
 * comparison shows their order, argument kind and value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

using namespace dawn;

namespace {
// The prefix tells which member ran, so an int sent to the float operation would show up.
// std::to_string prints a float with six decimals: 1 becomes "float 1.000000".
struct Target : Behaviour {
    std::vector<std::string> got;
    void none() { got.push_back("none"); }
    void number(int v) { got.push_back("int " + std::to_string(v)); }
    void real(float v) { got.push_back("float " + std::to_string(v)); }
    void flag(bool v) { got.push_back(v ? "true" : "false"); }
    void text(const std::string& v) { got.push_back("text " + v); }
};
}  // namespace

TEST(Registry, ButtonsAndLookupsCallOperationsWithTheirArgumentKind) {
    Engine engine;
    Registry& r = engine.operations();
    r.add("Target", "none", &Target::none);
    r.add("Target", "number", &Target::number);
    r.add("Target", "real", &Target::real);
    r.add("Target", "flag", &Target::flag);
    r.add("Target", "text", &Target::text);
    EXPECT_EQ(r.find("Target", "number")->kind, ArgKind::integer);
    EXPECT_EQ(r.find("Target", "text")->kind, ArgKind::text);
    EXPECT_EQ(r.find("Target", "missing"), nullptr);
    EXPECT_FALSE(r.has_type("Nobody"));

    engine.register_scene(0, "s", [](Engine& e) {
        GameObject& canvas = e.create("canvas");
        canvas.add<Canvas>();
        Target& t = e.create("target").add<Target>();
        GameObject& b = e.create("go", &canvas);
        b.set_local_position({100, 100});
        Button& button = b.add<Button>();
        button.bind(t, "number", 2);
        button.bind(t, "real", 1);  // an int bound to a float operation is widened
        button.bind(t, "flag", true);
    });
    engine.load_scene_now(0);
    Target* t = engine.find<Target>();
    // The lookup by text uses the name given to add, and has to give the same object as the typed
    // lookup.
    EXPECT_EQ(engine.find_by_type_name("Target"), t);
    EXPECT_TRUE(engine.ui().click("go"));
    EXPECT_EQ(t->got, (std::vector<std::string>{"int 2", "float 1.000000", "true"}));

    // Hidden or disabled controls do nothing.
    t->got.clear();
    engine.find_object("go")->get<Button>()->interactable = false;
    EXPECT_FALSE(engine.ui().click("go"));
    // Interactable is restored first, so the next refused click can come from the inactive canvas
    // alone: hiding the parent hides the button too.
    engine.find_object("go")->get<Button>()->interactable = true;
    engine.find_object("canvas")->set_active(false);
    EXPECT_FALSE(engine.ui().click("go"));
    EXPECT_TRUE(t->got.empty());

    OpArg parsed;
    std::string error;
    EXPECT_TRUE(parse_arg(ArgKind::integer, "12", parsed, error));
    EXPECT_FALSE(parse_arg(ArgKind::integer, "1.5", parsed, error));
    EXPECT_FALSE(parse_arg(ArgKind::boolean, "yes", parsed, error));
    EXPECT_EQ(error, "expects true or false, got \"yes\"");
    // 1e400 is beyond even a double, while 1e39 fits a double but not a float, whose largest value
    // is about 3.4e38. The 3e38 below is still in range.
    for (const char* beyond : {"1e400", "-1e400", "1e39"})
        EXPECT_FALSE(parse_arg(ArgKind::real, beyond, parsed, error)) << beyond;
    EXPECT_TRUE(parse_arg(ArgKind::real, "3e38", parsed, error));
    r.invoke(*r.find("Target", "text"), *t, std::string("hello world"));
    EXPECT_EQ(t->got.back(), "text hello world");
}

TEST(Registry, ABindingIsResolvedWhenMadeAndAWrongOneNamesItsButton) {
    Engine engine;
    engine.log().set_stderr(false);
    engine.operations().registrar<Target>("Target").add("number", &Target::number).add("text", &Target::text);
    struct Other : Behaviour {};
    // The builder captures this by reference and fills it during load_scene_now, while the array
    // is still alive.
    bool bound[4] = {};
    engine.register_scene(0, "s", [&](Engine& e) {
        e.create("canvas").add<Canvas>();
        Target& t = e.create("target").add<Target>();
        Other& o = e.create("other").add<Other>();
        Button& button = e.create("go", e.find_object("canvas")).add<Button>();
        bound[0] = button.bind(t, "number", 3);
        bound[1] = button.bind(t, "missing");
        bound[2] = button.bind(t, "text", 1);  // a number where a string is wanted
        bound[3] = button.bind(o, "number", 1);
    });
    engine.load_scene_now(0);
    EXPECT_TRUE(bound[0]);
    EXPECT_FALSE(bound[1] || bound[2] || bound[3]);
    std::vector<std::string> errors;
    for (const LogEntry& entry : engine.log().entries())
        if (entry.level == LogLevel::error) errors.push_back(entry.line);
    // The type name in a message comes from the registry. Other was not registered, so its line
    // says "an unregistered type" instead.
    EXPECT_EQ(errors, (std::vector<std::string>{"button go: cannot bind Target.missing",
                                                "button go: cannot bind Target.text, which takes a string",
                                                "button go: cannot bind an unregistered type.number"}));
    EXPECT_TRUE(engine.ui().click("go"));
    EXPECT_EQ(engine.find<Target>()->got, (std::vector<std::string>{"int 3"}))
        << "only the good binding runs";
}

TEST(Ui, PointerTapAndJoystickDragAndKeys) {
    Engine engine;
    engine.register_scene(0, "s", [](Engine& e) {
        GameObject& canvas = e.create("canvas");
        canvas.add<Canvas>();
        GameObject& stick = e.create("stick", &canvas);
        stick.set_local_position({300, 800});
        Joystick& j = stick.add<Joystick>();
        j.size = {200, 200};
        // With a width of 200 and a range of 1, full deflection lies 100 pixels from the centre:
        // 400 - 300 gives 1, and 50 pixels up gives 0.5.
        j.handle_range = 1;
        GameObject& b = e.create("b", &canvas);
        b.set_local_position({1000, 500});
        b.add<Button>().size = {100, 100};
    });
    engine.load_scene_now(0);
    Joystick* j = engine.find<Joystick>();
    int taps = 0;
    engine.find<Button>()->listeners.push_back([&] { ++taps; });

    engine.ui().pointer_down({300, 800});
    engine.ui().pointer_move({400, 800});
    EXPECT_FLOAT_EQ(j->horizontal(), 1);
    engine.ui().pointer_move({300, 750});
    EXPECT_FLOAT_EQ(j->vertical(), 0.5f) << "screen up is axis up";
    engine.ui().pointer_up({300, 750});
    EXPECT_EQ(j->horizontal(), 0);

    engine.ui().pointer_down({1000, 500});
    // Ten pixels off still lands on the 100 by 100 button, so this pair counts as the one tap.
    engine.ui().pointer_up({1010, 510});
    engine.ui().pointer_down({1000, 500});
    engine.ui().pointer_up({1500, 500});  // released elsewhere: no tap
    EXPECT_EQ(taps, 1);

    engine.ui().set_key_axes({-1, 0});
    engine.frame(1.f / 60);
    EXPECT_EQ(j->horizontal(), -1);

    // A drag far outside still points the way it goes (no square overflows to infinity).
    for (float far : {1e19f, 3e38f, std::numeric_limits<float>::infinity()}) {
        // 1e19 squared is 1e38 and still fits a float, but 3e38 squared does not, and infinity
        // divided by infinity is NaN. The direction has to survive all three.
        SCOPED_TRACE(far);
        j->drag_to({far, 800});
        EXPECT_FLOAT_EQ(j->horizontal(), 1);
        EXPECT_FLOAT_EQ(j->vertical(), 0);
        j->drag_to({300, -far});
        EXPECT_FLOAT_EQ(j->horizontal(), 0);
        EXPECT_FLOAT_EQ(j->vertical(), 1);
    }
}
