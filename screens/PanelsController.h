#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "screens/Panel.h"
#include "ui/CanvasScript.h"

namespace screens {

// Holds the scene's full-screen panels and shows one of them at a time.
// While InterceptNavigationMethod holds a callback (a running question's
// guard), every navigation request goes to it and no panel changes.
class PanelsController : public ui::CanvasScript {
    HOST_COMPONENT(PanelsController)

public:
    using InterceptMethod = std::function<void(Panel* targetPanel)>;

    PanelsController() = default;

    // Assigned and cleared by others; empty means no guard.
    InterceptMethod InterceptNavigationMethod;
    // Raised after every navigation request, a diverted one too.
    host::Event<PanelsController> PanelChanged;
    // Shown at creation when set.
    host::Ref<Panel> initialPanel;
    // None is a controller without a list. The order decides which panel
    // counts as active and which panel a name finds.
    std::optional<std::vector<host::Ref<Panel>>> panels;

    // Hides every listed panel at once, then shows the target: animated,
    // or at once when `forced`. A target that is not listed is not shown;
    // none hides them all.
    void SetActivePanel(Panel* panelToActivate, bool forced);
    // The same with the first listed panel of that object name; an unknown
    // name changes nothing and raises nothing.
    void SetActivePanel(std::string_view childName, bool forced);

    // The first listed panel whose visible flag is set, or none.
    Panel* GetActivePanel() const;
    bool HasPanel(const Panel* child) const;
    bool HasPanel(std::string_view childName) const;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    // While the guard stands, closing the app asks first too.
    void LateUpdate() override;
};

}  // namespace screens
