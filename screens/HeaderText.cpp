/*
 * Writes a text to the referenced label, or logs an error and drops the text when no label is set.
 */
#include "screens/HeaderText.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void HeaderText::Set(const std::string& text) {
    if (!header) {
        host::Log::Error(ToString() + ": no header label");
        return;
    }
    header->SetText(text);
}

void HeaderText::VisitRefs(host::RefVisitor& visit) {
    Singleton::VisitRefs(visit);
    visit(header);
}

}  // namespace screens
