#pragma once

#include <optional>

#include "quiz/Day.h"
#include "ui/Singleton.h"

namespace screens {

// The app's date: the day given to the executable (--today), else the
// device's local date, read afresh at every call.
class AppCalendar : public ui::Singleton<AppCalendar> {
    HOST_COMPONENT(AppCalendar)

public:
    AppCalendar() = default;

    std::optional<quiz::Day> fixedToday;

    quiz::Day Today() const { return fixedToday.value_or(quiz::LocalToday()); }

    // Today of the scene's calendar; the device's date when there is none.
    static quiz::Day CurrentDay() {
        const AppCalendar* calendar = Instance();
        return calendar != nullptr ? calendar->Today() : quiz::LocalToday();
    }
};

}  // namespace screens
