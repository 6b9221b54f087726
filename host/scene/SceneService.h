#pragma once

namespace host {

// A scene-wide service (the tween runner, the layout system, the pointer
// dispatcher, ...), one per type per scene, made on first use by
// Scene::Service<T>() with the scene as its constructor argument. Services
// outlive every object of their scene.
class SceneService {
public:
    virtual ~SceneService() = default;
    // Whether this service has work for a coming frame (a running animation),
    // so a window does not sleep while it is under way.
    virtual bool NeedsAnotherFrame() const { return false; }
};

}  // namespace host
