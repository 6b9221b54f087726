/*
 * Builds the fixed frame of the app: a header band at the top, a footer at the bottom and the body
 * between them. All three start at the tall heights from the style; FrameFit later rewrites their
 * offsets on a short screen. The pointers in the footer struct belong to the scene.
 */
#include "app/Frame.h"

#include "app/Style.h"
#include "host/gui/Semantics.h"

namespace app {

screens::HeaderText& BuildHeader(UiBuilder& ui, host::Object& canvas) {
    host::Object& header = ui.Band(canvas, "Header", 0, style::HEADER_HEIGHT);
    header.AddComponent<host::Image>().SetColor(style::HEADER);
    auto& headerText = header.AddComponent<screens::HeaderText>();
    headerText.header = &ui.Label(header, "Title", "", style::HEADER_SIZE, style::HEADER_INK,
                                  host::TextAnchor::MiddleCenter, true, style::MARGIN);
    // The panel's title: a screen reader's heading.
    headerText.header->GetObject().AddComponent<host::Semantics>().role =
        host::Semantics::Role::Heading;
    return headerText;
}

Footer BuildFooter(UiBuilder& ui, host::Object& canvas) {
    Footer footer;
    host::Object& object = canvas.CreateChild("Footer");
    host::RectTransform& r = object.Transform();
    // Anchored to the bottom edge with its pivot there, so the top offset alone sets the footer's
    // height.
    r.SetAnchors({0, 0}, {1, 0});
    r.SetPivot({0.5f, 0});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, style::FOOTER_HEIGHT});
    object.AddComponent<host::Image>().SetColor(style::FOOTER);
    ui.Band(object, "Divider", 0, 2).AddComponent<host::Image>().SetColor(style::DIVIDER);
    footer.object = &object;

    // The anchors are fractions of the footer's width, and the negative size delta takes 12 units
    // off each side. On a footer 600 wide, 0.03 to 0.5 spans 282, which leaves a button of 258.
    const auto navigationButton = [&](const char* name, const char* text, float from, float to) {
        host::Object& b = object.CreateChild(name);
        b.Transform().SetAnchors({from, 0.5f}, {to, 0.5f});
        b.Transform().SetSizeDelta({-2 * 12.0f, style::FOOTER_BUTTON_HEIGHT});
        ui.AddButton(b, text, style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
        return &b.AddComponent<screens::PanelNavigationButton>();
    };
    footer.themesButton = navigationButton("ThemesButton", "Thema's", 0.03f, 0.5f);
    footer.resultsButton = navigationButton("ResultsButton", "Resultaten", 0.5f, 0.97f);
    return footer;
}

host::Object& BuildBody(UiBuilder& ui, host::Object& canvas) {
    return ui.Fill(canvas, "Body", 0, style::HEADER_HEIGHT, 0, style::FOOTER_HEIGHT);
}

}  // namespace app
