// A behaviour that writes every life-cycle call it receives into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace dawn::test {

// Entries read "who.what" in the order the calls came. take() hands them over and leaves the
// journal empty, so the next check sees new calls only.
struct Journal {
    std::vector<std::string> calls;
    void add(const std::string& who, const char* what) { calls.push_back(who + "." + what); }
    std::vector<std::string> take() {
        auto c = std::move(calls);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly.
        calls.clear();
        return c;
    }
};

class Probe : public Behaviour {
  public:
    // Keeps a reference, so the journal must outlive the probe, its last on_destroy included.
    explicit Probe(Journal& j) : journal(j) {}
    Journal& journal;
    std::string who() const { return object().name(); }
    void awake() override { journal.add(who(), "awake"); }
    void on_enable() override { journal.add(who(), "enable"); }
    void start() override { journal.add(who(), "start"); }
    void update() override {
        if (log_updates) journal.add(who(), "update");
    }
    void on_disable() override { journal.add(who(), "disable"); }
    void on_destroy() override { journal.add(who(), "destroy"); }
    void on_trigger_enter(GameObject& other) override {
        // The temporary string lives until add returns, and add copies the text into its entry.
        journal.add(who(), ("enter:" + other.tag()).c_str());
    }
    void on_trigger_exit(GameObject& other) override { journal.add(who(), ("exit:" + other.tag()).c_str()); }
    bool log_updates = false;
};

inline constexpr float kFrame = 1.0f / 60;

}  // namespace dawn::test
