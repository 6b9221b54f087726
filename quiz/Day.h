#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// A calendar day: days, not hours, count for practice. Held as the number
// of days since 1970-01-01 in the proleptic Gregorian calendar.
struct Day {
    int number = 0;

    friend auto operator<=>(const Day&, const Day&) = default;
    Day operator+(int days) const { return {number + days}; }
    int operator-(Day other) const { return number - other.number; }
};

// "2027-01-05" exactly (four-digit year, two-digit month and day, a real
// date); none otherwise.
std::optional<Day> ParseDay(std::string_view text);
// "2027-01-05".
std::string FormatDay(Day day);
// "dinsdag 5 januari": how the screens name a day.
std::string DutchDayName(Day day);
// The device's local date now.
Day LocalToday();

}  // namespace quiz
