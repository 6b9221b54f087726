#pragma once

#include <string>
#include <vector>

#include "host/scene/Scene.h"
#include "host/tween/TweenManager.h"
#include "ui/VisibilityController.h"

// A panel with a visibility controller whose events are written to a journal.
// The panel starts inactive, so each test sets the fields first and then
// decides how it starts.
struct VisibilityScene {
    // Before the scene: tearing the scene down still raises OnDisabled.
    std::vector<std::string> journal;
    host::Scene scene;
    host::Object& panel = scene.CreateObject("Panel");
    ui::VisibilityController& controller = AddController();

    ui::VisibilityController& AddController() {
        panel.SetActive(false);
        auto& c = panel.AddComponent<ui::VisibilityController>();
        c.OnAppearing.Add([this] { journal.push_back("appearing"); });
        c.OnDisappearing.Add([this] { journal.push_back("disappearing"); });
        c.OnEnabled.Add([this] { journal.push_back("enabled"); });
        c.OnDisabled.Add([this] { journal.push_back("disabled"); });
        return c;
    }

    // Shown and settled: active, visible, no tween running.
    void StartShown() {
        panel.SetActive(true);
        scene.RunFor(1);
        journal.clear();
    }

    std::size_t RunningTweens() { return host::TweenManager::Of(scene).RunningCount(); }
};

using Journal = std::vector<std::string>;
