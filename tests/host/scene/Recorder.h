#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scene/Scene.h"

// The journal without the per-frame steps.
inline std::vector<std::string> WithoutFrameSteps(const std::vector<std::string>& journal) {
    std::vector<std::string> out;
    for (const auto& s : journal)
        if (s.find(".Update") == std::string::npos && s.find(".LateUpdate") == std::string::npos)
            out.push_back(s);
    return out;
}

// A component that writes each lifecycle step it receives to a shared journal
// as "<name>.<Step>", and runs an optional hook inside a chosen step, so tests
// can nest calls exactly where the screens do.
class Recorder : public host::Component {
    HOST_COMPONENT(Recorder)

public:
    explicit Recorder(std::vector<std::string>* journal = nullptr, std::string tag = {})
        : journal(journal), tag(std::move(tag)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy,
        onQuit;
    std::vector<std::string>* journal;
    std::string tag;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("OnApplicationQuit", onQuit); }

private:
    void Note(const char* step, const std::function<void()>& hook) {
        if (journal != nullptr) journal->push_back((tag.empty() ? Name() : tag) + "." + step);
        if (hook) hook();
    }
};
