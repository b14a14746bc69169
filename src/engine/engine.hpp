// The engine: scene objects, their life cycle, the frame, time, randomness, the log, scenes,
// physics, the operation registry and the platform services.
//
// One frame, in order:
//   1. background work due in slices runs (builds without threads), then tasks handed over
//      from other threads; start() for components not yet started
//   2. input (the front end has fed pointer and key state before calling frame())
//   3. physics steps due: each runs fixed_update, one Box2D step, then trigger callbacks
//   4. update
//   5. sequences due are resumed
//   6. late_update (camera work); then the keyboard focus settles on a panel just opened
//   7. objects removed during the frame are swept
//   8. the frame boundary: a scene load asked for during the frame replaces every object
//      not kept across loads, and the new scene's objects wake
// Rendering is the front end's, after frame() returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.hpp"
#include "engine/time.hpp"

namespace dawn {

// The engine's parts, each in a header of its own that only its users include: a change to
// one rebuilds what uses it, not everything that holds an Engine&.
class AdSdk;
class AudioOutput;
class FileSystem;
class Log;
class MainThreadQueue;
class Physics;
class Random;
class Registry;
class SequenceRunner;
class Ui;
class UrlOpener;

using SceneBuilder = std::function<void(Engine&)>;

// A factory that builds an object tree; instantiate() makes a live copy of it.
struct Template {
    std::function<GameObject&(Engine&, GameObject* parent)> build;
    explicit operator bool() const { return bool(build); }
};

// Platform services the engine hands to behaviours. Defaults: the disk, a recording URL
// opener, a silent audio output, no advertising SDK.
struct Services {
    std::string data_dir = ".";
    std::string assets_dir = "assets";
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<AdSdk> ads;
    bool developer = false;  // developer tools wanted (the game's F9 panel)
    // The screen is a phone's, played by touch: the scenes lay their controls out for thumbs.
    bool touch_layout = false;
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
};

class Engine {
  public:
    explicit Engine(Services services = Services());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- services
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    float frame_time() const { return time_.frame_time; }
    void set_time_scale(float scale) { time_.time_scale = scale; }
    float time_scale() const { return time_.time_scale; }
    Random& random() { return *random_; }
    Log& log() { return *log_; }
    Registry& operations() { return *registry_; }
    const Registry& operations() const { return *registry_; }
    Physics& physics() { return *physics_; }
    Ui& ui() { return *ui_; }
    MainThreadQueue& main_thread() { return *main_thread_; }
    SequenceRunner& sequences() { return *sequences_; }
    Services& services() { return services_; }
    FileSystem& files() { return *services_.files; }
    AudioOutput& audio() { return *services_.audio; }
    AdSdk* ads() { return services_.ads.get(); }

    // --- scenes
    void register_scene(int index, std::string name, SceneBuilder builder);
    // Starts loading; the switch takes place at the next frame boundary.
    void load_scene(int index);
    int scene_index() const { return scene_index_; }
    const std::string& scene_name() const;
    // Loads at once (start-up and tests); the life-cycle steps run as for any load.
    void load_scene_now(int index);
    // Asks the driver to end the process after this frame (a confirmed quit).
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // --- objects
    // During a scene build or a template build the life-cycle steps wait until the whole
    // tree exists; otherwise a new active object runs awake/on_enable at once.
    // A child starts at its parent's origin (local position 0, 0).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tpl, Vec2 position, GameObject* parent = nullptr);
    // Marks the object and its subtree removed: never found again, swept at the end of frame.
    void destroy(GameObject& object);
    void destroy(GameObject* object) {
        if (object) destroy(*object);
    }
    void keep_across_loads(GameObject& object);

    // The scene's first object of exactly type T, active or not; none when removed.
    template <class T>
    T* find() const {
        auto it = by_type_.find(component_type<T>());
        if (it == by_type_.end()) return nullptr;
        for (Component* c : it->second)
            if (!c->object().removed()) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_all() const {
        std::vector<T*> out;
        auto it = by_type_.find(component_type<T>());
        if (it == by_type_.end()) return out;
        for (Component* c : it->second)
            if (!c->object().removed()) out.push_back(static_cast<T*>(c));
        return out;
    }
    // Calls f for every live object of exactly type T, without allocating.
    template <class T, class F>
    void for_each(F&& f) const {
        auto it = by_type_.find(component_type<T>());
        if (it == by_type_.end()) return;
        for (Component* c : it->second)
            if (!c->object().removed()) f(*static_cast<T*>(c));
    }
    // The scene's first live object whose type derives from I, active or not: how a lower
    // part of the game finds an object above it that it knows only by an interface. One type
    // of a scene implements each such I. It looks at every type, so it serves a scene's
    // creation and rare moments, not every frame.
    template <class I>
    I* find_implementing() const {
        for (const auto& [type, list] : by_type_)
            for (Component* c : list) {
                if (c->object().removed()) continue;
                if (auto* found = dynamic_cast<I*>(c)) return found;
                break;  // every component of one list has the same type
            }
        return nullptr;
    }
    // By registered type name (the script driver's `call`).
    Component* find_by_type_name(std::string_view type) const;
    // The first live object with the name, active or not, in creation order.
    GameObject* find_object(std::string_view name) const;
    // Every live object in creation order (children after their parents were created).
    const std::vector<GameObject*>& objects() const { return order_; }
    size_t object_count() const { return order_.size(); }

    // --- the frame
    void frame(float real_seconds);

  private:
    friend class GameObject;
    friend class Component;
    void on_attached(Component& c);
    std::uint64_t next_creation_index() { return created_++; }
    void on_activation_changed(GameObject& root, bool was_active);
    void run_awake_enable(const std::vector<GameObject*>& objects);
    void enable(Component& c);
    void disable(Component& c);
    void queue_start(Component& c);
    void run_pending_starts();
    void physics_steps();
    void sweep_removed();
    void switch_scene(int index);
    void unlink(GameObject& object);
    template <class F>
    void each_active_component(const std::vector<Component*>& list, F&& f);

    Services services_;
    Time time_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<MainThreadQueue> main_thread_;
    std::unique_ptr<SequenceRunner> sequences_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Ui> ui_;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::unordered_map<int, SceneEntry> scenes_;
    int scene_index_ = -1;
    bool quit_requested_ = false;
    std::optional<int> pending_scene_;

    std::vector<std::unique_ptr<GameObject>> owned_;  // creation order
    std::vector<GameObject*> order_;                  // live objects, creation order
    // By component_type: a number to hash, where a type_index hashed its type's whole name at
    // every look-up.
    std::unordered_map<std::uint32_t, std::vector<Component*>> by_type_;
    std::vector<Component*> pending_start_;
    // Components that override fixed_update, update or late_update, in attachment order.
    std::vector<Component*> fixed_list_, update_list_, late_list_;
    bool has_removed_ = false;
    int building_ = 0;                // nesting of scene/template builds
    std::uint64_t created_ = 0;       // objects made so far (see GameObject::creation_index)
    bool in_frame_ = false;           // between frame()'s start and its boundary
    std::vector<GameObject*> built_;  // objects created during the current build
};

}  // namespace dawn
