// The engine of engine/engine.hpp: its services, scenes, the objects' life cycle and the
// frame, in the order the header writes down.
//
// Index of this file (each section opens with a banner comment):
//   services          the platform services and the engine's own parts
//   scenes            registering, loading and switching at the frame boundary
//   objects           creation, activity, components and removal
//   the frame         one frame's steps, physics steps and the sweep
#include "engine/engine.hpp"

#include <algorithm>

#include "engine/ads.hpp"
#include "engine/audio.hpp"
#include "engine/check.hpp"
#include "engine/log.hpp"
#include "engine/main_thread.hpp"
#include "engine/physics.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/registry.hpp"
#include "engine/sequence.hpp"
#include "engine/task_runner.hpp"
#include "engine/ui.hpp"

namespace dawn {

// ---------------------------------------------------------------- services

Services::Services()
    : files(std::make_unique<DiskFileSystem>()),
      urls(std::make_unique<RecordingUrlOpener>()),
      audio(std::make_unique<SilentAudioOutput>()) {}
// Defined here because the header only forward-declares the service types, and unique_ptr needs
// the complete types to delete them.
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

namespace {
// The context is the Log that the engine's constructor stores in report_context.
void report_sequence_error(void* context, const char* what) {
    static_cast<Log*>(context)->log_error(std::string("sequence failed: ") + what);
}
}  // namespace

// Members are built in their declared order, so time_ already exists when the sequence runner
// receives pointers into it.
Engine::Engine(Services services)
    : services_(std::move(services)),
      random_(std::make_unique<Random>()),
      log_(std::make_unique<Log>()),
      registry_(std::make_unique<Registry>()),
      main_thread_(std::make_unique<MainThreadQueue>()),
      sequences_(std::make_unique<SequenceRunner>(&time_.game_time, &time_.frame)),
      physics_(std::make_unique<Physics>()),
      ui_(std::make_unique<Ui>(*this)) {
    // A caller may pass Services with empty pointers. files() and audio() dereference theirs
    // unchecked, so each gap is filled here; ads may stay null, as ads() returns a pointer.
    if (!services_.files) services_.files = std::make_unique<DiskFileSystem>();
    if (!services_.urls) services_.urls = std::make_unique<RecordingUrlOpener>();
    if (!services_.audio) services_.audio = std::make_unique<SilentAudioOutput>();
    if (auto* silent = dynamic_cast<SilentAudioOutput*>(services_.audio.get()))
        silent->now_frame = &time_.frame;
    sequences_->report_error = &report_sequence_error;
    sequences_->report_context = log_.get();
}

Engine::~Engine() {
    // The advertising SDK's threads post into the main-thread queue: stop them first.
    services_.ads.reset();
    // Sequences end while the components they belong to still exist.
    sequences_->stop_all();
    // Objects go before physics: their bodies belong to its world.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        // Runs newest object first, in a pass of its own, so on_destroy() can still reach the
        // other objects; the freeing comes after.
        for (auto& c : (*it)->components_) c->on_destroy();
    }
    // These lists hold raw pointers, so they are emptied before the objects they point to are
    // freed.
    by_type_.clear();
    fixed_list_.clear();
    update_list_.clear();
    late_list_.clear();
    order_.clear();
    while (!owned_.empty()) owned_.pop_back();
    ui_.reset();
    physics_.reset();
}

// ---------------------------------------------------------------- scenes

void Engine::register_scene(int index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier entry.
    scenes_[index] = SceneEntry{std::move(name), std::move(builder)};
}

// Only the index is stored, so of several requests in one frame the last one wins.
void Engine::load_scene(int index) { pending_scene_ = index; }

const std::string& Engine::scene_name() const {
    static const std::string none;
    auto it = scenes_.find(scene_index_);
    return it == scenes_.end() ? none : it->second.name;
}

void Engine::load_scene_now(int index) {
    DAWN_CHECK(!in_frame_,
               "load_scene_now() was called during a frame, which would remove the objects the frame is "
               "running; call load_scene(), which switches at the frame's end.");
    switch_scene(index);
}

void Engine::switch_scene(int index) {
    auto it = scenes_.find(index);
    // Tested before anything is removed: an unknown index leaves the current scene running.
    if (it == scenes_.end()) {
        log_->log_error("no scene with build index " + std::to_string(index));
        return;
    }
    // Everything not kept goes: disabled, its sequences ended, then swept.
    for (GameObject* o : order_) {
        // keep_across_loads() sets the flag on roots, so an object below one has to climb to its
        // root to learn whether it stays.
        if (o->kept_) continue;
        GameObject* root = o;
        while (root->parent_) root = root->parent_;
        if (root->kept_) continue;
        if (!o->removed()) {
            o->token_->removed = true;
            has_removed_ = true;
        }
    }
    // The old objects go before the index changes and the builder runs, so their on_disable() and
    // on_destroy() still see the old scene's name, and the new scene's look-ups do not find them.
    sweep_removed();
    scene_index_ = index;
    // While this count is above zero, create() collects objects in built_ instead of making them
    // live, which holds awake() back until the tree is complete.
    ++building_;
    it->second.builder(*this);
    --building_;
    if (building_ == 0) {
        // Taken into a local first, because an awake() may call instantiate(), which fills and
        // empties built_ again.
        auto built = std::move(built_);
        built_.clear();
        run_awake_enable(built);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::create(std::string name, GameObject* parent) {
    // Each object has its own allocation, so references to it stay valid when owned_ grows.
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *owned_.back();
    order_.push_back(&o);
    DAWN_CHECK(!parent || &parent->engine() == this,
               "create() was given a parent of another engine; create the object in its parent's engine.");
    DAWN_CHECK(!parent || !parent->removed(),
               "create() was given a destroyed parent, whose sweep would leave the child pointing at "
               "freed memory; create it under a live object or at the root.");
    // A new child starts at its parent's origin (local position 0, 0).
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    if (building_ > 0) {
        built_.push_back(&o);
    } else {
        // Outside a build the object is live at once, and on_attached() enables its components as
        // they are added.
        o.live_ = true;
    }
    return o;
}

GameObject& Engine::instantiate(const Template& tpl, Vec2 position, GameObject* parent) {
    ++building_;
    GameObject& root = tpl.build(*this, parent);
    // Set before the build count drops, so awake() already sees the final position.
    root.set_position(position);
    --building_;
    // A template built inside a scene build wakes with the scene.
    if (building_ == 0) {
        auto built = std::move(built_);
        built_.clear();
        run_awake_enable(built);
    }
    return root;
}

// Only marks the subtree; the memory stays until the sweep, so pointers used later in the same
// frame still point to existing objects. Sequences stop now, since this frame's resume step may
// still be ahead. on_disable() and on_destroy() wait for the sweep.
void Engine::destroy(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.collect_subtree(subtree);
    for (GameObject* o : subtree) {
        if (o->removed()) continue;
        o->token_->removed = true;
        for (auto& c : o->components_) sequences_->stop_for(c.get());
    }
    has_removed_ = true;
}

void Engine::keep_across_loads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->kept_ = true;
}

Component* Engine::find_by_type_name(std::string_view type) const {
    for (const auto& [index, list] : by_type_) {
        for (Component* c : list) {
            // Moves on to the next component of the same list, since a removed one says nothing
            // about those after it.
            if (c->object().removed()) continue;
            if (registry_->type_name(*c) == type) return c;
            break;  // every component of one list has the same type
        }
    }
    return nullptr;
}

GameObject* Engine::find_object(std::string_view name) const {
    for (GameObject* o : order_)
        if (!o->removed() && o->name() == name) return o;
    return nullptr;
}

void Engine::on_attached(Component& c) {
    by_type_[c.type_].push_back(&c);
    // The phase bits decide which per-frame lists the component joins; unlink() tests the same
    // bits to take it out again.
    if (c.phases_ & Component::kFixedPhase) fixed_list_.push_back(&c);
    if (c.phases_ & Component::kUpdatePhase) update_list_.push_back(&c);
    if (c.phases_ & Component::kLatePhase) late_list_.push_back(&c);
    GameObject& o = c.object();
    // During a build live_ is still false, so enabling is left to run_awake_enable().
    if (o.live_ && o.active_in_hierarchy() && !o.removed()) enable(c);
}

void Engine::run_awake_enable(const std::vector<GameObject*>& objects) {
    // All objects become live before the first awake() runs, because on_activation_changed()
    // ignores objects that are not live and an awake() may switch another object of the same
    // build.
    for (GameObject* o : objects) o->live_ = true;
    for (GameObject* o : objects) {
        if (o->removed() || !o->active_in_hierarchy()) continue;
        // Goes by index and reads the size anew each time, as awake() may attach components and
        // move the vector's storage. One that on_attached() has already enabled is passed over
        // inside enable().
        for (size_t i = 0; i < o->components_.size(); ++i) enable(*o->components_[i]);
    }
}

void Engine::enable(Component& c) {
    // awake() runs once per component, before the activity test below, so a component that is
    // itself inactive on an active object still gets it.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ || !c.is_active()) return;
    // Set before the callback, so a nested enable() for the same component returns early.
    c.enabled_ = true;
    c.on_enable();
    if (!c.started_) queue_start(c);
}

void Engine::disable(Component& c) {
    // A component that was never enabled gets no on_disable().
    if (!c.enabled_) return;
    c.enabled_ = false;
    c.on_disable();
    sequences_->stop_for(&c);
}

void Engine::queue_start(Component& c) {
    // Switching a component off and on before its start would otherwise queue it twice.
    if (c.start_queued_) return;
    c.start_queued_ = true;
    pending_start_.push_back(&c);
}

void Engine::on_activation_changed(GameObject& root, bool was_active) {
    if (!root.live_) return;  // the build that creates it wakes it
    bool now_active = root.active_in_hierarchy();
    // Under an inactive parent, changing the object's own flag alters nothing: it was inactive in
    // the hierarchy before and still is.
    if (was_active == now_active) return;
    std::vector<GameObject*> subtree;
    root.collect_subtree(subtree);
    for (GameObject* o : subtree) {
        if (o->removed() || !o->live_) continue;
        // Below the root, only objects whose own flag lets the change through are affected.
        if (o != &root && !o->active_) continue;
        // Looks for an inactive object between this one and the root. With A over B over C, B
        // switched off and A switched on, C has its own flag set but stays inactive because of B.
        bool skip = false;
        for (GameObject* p = o->parent_; p && p != &root; p = p->parent_)
            if (!p->active_) skip = true;
        if (skip) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (now_active)
                enable(c);
            else
                disable(c);
        }
    }
}

void Engine::run_pending_starts() {
    // A start() may create objects that queue starts of their own; they form the next batch and
    // run within this same call.
    while (!pending_start_.empty()) {
        auto batch = std::move(pending_start_);
        pending_start_.clear();
        for (Component* c : batch) {
            // Cleared before the tests, so a component skipped as inactive can be queued again by
            // a later enable().
            c->start_queued_ = false;
            if (c->object().removed() || c->started_) continue;
            if (!c->is_active()) continue;  // queued again when it becomes active
            c->started_ = true;
            c->start();
        }
    }
}

template <class F>
void Engine::each_active_component(const std::vector<Component*>& list, F&& f) {
    // Components attached during the pass wait for the next one.
    size_t count = list.size();
    // Uses an index because a callback may attach components and reallocate the list. Entries are
    // erased only in the sweep, outside these passes, so the count stays valid.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // update() and its kin wait until start() has run.
        if (!c->started_ || !c->enabled_) continue;
        GameObject& o = c->object();
        if (o.removed() || !o.active_in_hierarchy()) continue;
        f(*c);
    }
}

void Engine::physics_steps() {
    // Time left over from one frame carries into the next. If the step were 0.02 s, a 0.05 s frame
    // would run two steps and keep 0.01 s. While paused, frame_time is 0 and nothing is added.
    time_.physics_accumulator += time_.frame_time;
    int steps = 0;
    while (time_.physics_accumulator + 1e-6f >= Time::kFixedStep) {
        if (steps == Time::kMaxStepsPerFrame) {
            time_.physics_accumulator = 0;  // drop what a slow frame cannot catch up
            break;
        }
        // Runs before the step, so what fixed_update() changes in the physics world counts in that
        // same step.
        each_active_component(fixed_list_, [](Component& c) { c.fixed_update(); });
        physics_->step(Time::kFixedStep);
        time_.physics_accumulator -= Time::kFixedStep;
        ++steps;
    }
    // The loop's tolerance lets a step run up to a millionth of a second early, which can leave a
    // tiny negative rest.
    if (time_.physics_accumulator < 0) time_.physics_accumulator = 0;
}

void Engine::unlink(GameObject& o) {
    // Clears every raw pointer to the object and its components that the hierarchy and the
    // engine's lists hold, as the sweep frees them next.
    if (o.parent_) std::erase(o.parent_->children_, &o);
    for (auto* child : o.children_) child->parent_ = nullptr;
    o.children_.clear();
    for (auto& c : o.components_) {
        auto it = by_type_.find(c->type_);
        if (it != by_type_.end()) std::erase(it->second, c.get());
        // A component may be removed before its start() ran, and the queue would then keep a
        // pointer to freed memory.
        std::erase(pending_start_, c.get());
        if (c->phases_ & Component::kFixedPhase) std::erase(fixed_list_, c.get());
        if (c->phases_ & Component::kUpdatePhase) std::erase(update_list_, c.get());
        if (c->phases_ & Component::kLatePhase) std::erase(late_list_, c.get());
    }
}

void Engine::sweep_removed() {
    if (!has_removed_) return;
    has_removed_ = false;
    // The removed objects pass through each stage together: all are disabled, then all get
    // on_destroy(), then all are unlinked, and only then freed. So a callback can still reach
    // another object of the same sweep.
    std::vector<GameObject*> gone;
    for (GameObject* o : order_)
        if (o->removed()) gone.push_back(o);
    for (GameObject* o : gone) {
        for (auto& c : o->components_) {
            if (c->enabled_) {
                c->enabled_ = false;
                c->on_disable();
            }
            sequences_->stop_for(c.get());
        }
    }
    for (GameObject* o : gone)
        for (auto& c : o->components_) c->on_destroy();
    for (GameObject* o : gone) unlink(*o);
    // order_ goes first because its test reads the objects, which erasing from owned_ frees.
    std::erase_if(order_, [](GameObject* o) { return o->removed(); });
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->removed(); });
    ui_->forget_removed();
}

// ---------------------------------------------------------------- the frame

void Engine::frame(float real_seconds) {
    DAWN_CHECK(!in_frame_,
               "frame() was called from inside a frame (a behaviour, a sequence or a reaction); let the "
               "caller's loop run the next frame.");
    in_frame_ = true;
    // A negative time counts as zero, and a long stall as one frame of the maximum length.
    float real = std::clamp(real_seconds, 0.0f, Time::kMaxFrameTime);
    time_.unscaled_frame_time = real;
    // Pause and scale touch game time only: at a scale of 0.5, a real 0.02 s gives a frame_time of
    // 0.01 s, while real_time still grows by 0.02 s.
    time_.frame_time = time_.paused ? 0.0f : real * time_.time_scale;
    time_.real_time += real;
    time_.game_time += time_.frame_time;
    ++time_.frame;

    run_task_slices();
    main_thread_->drain();
    run_pending_starts();
    ui_->apply_input();
    physics_steps();
    // A second round, so components enabled by input or physics callbacks are started in time for
    // this frame's update().
    run_pending_starts();
    each_active_component(update_list_, [](Component& c) { c.update(); });
    sequences_->resume_due();
    each_active_component(late_list_, [](Component& c) { c.late_update(); });
    ui_->focus().settle();  // a panel opened this frame is drawn with its first button focused
    sweep_removed();
    in_frame_ = false;
    // The frame boundary: a scene load asked for during the frame takes place now, so the
    // next frame runs entirely in the new scene.
    if (pending_scene_) {
        int index = *pending_scene_;
        // Emptied before the switch, so a load_scene() called while the new scene wakes stays
        // pending until the next frame's boundary.
        pending_scene_.reset();
        switch_scene(index);
    }
}

}  // namespace dawn
