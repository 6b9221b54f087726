/*
 * Converts between day numbers and calendar dates, and reads and writes those dates as text.
 * DaysFromCivil and CivilFromDays are each other's inverse: ParseDay uses the round trip to reject
 * impossible dates, and both formatters split the number with CivilFromDays. LocalToday reads the
 * clock in the device's time zone.
 */
#include "quiz/Day.h"

#include <cstdio>
#include <ctime>

namespace quiz {

namespace {

// Days from civil and back (the well-known era arithmetic on March-based years).
int DaysFromCivil(int y, unsigned m, unsigned d) {
    // January and February count with the year before, which puts the leap day last: 2027-01-05 is
    // worked out in 2026.
    y -= m <= 2;
    // Integer division truncates towards zero; the shift makes it round down, so year -1 falls in
    // era -1 with yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing. Without the last term, day 146096 of an era would
    // give year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(yoe) + era * 400 + (m <= 2), m, d};
}

// Empty text would give 0 and long text could overflow; ParseDay passes exactly two or four
// characters.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<Day> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    const Day parsed{DaysFromCivil(*year, unsigned(*month), unsigned(*day))};
    // A day past the month's end would roll over into the next month.
    const Civil back = CivilFromDays(parsed.number);
    // For example, 2027-02-30 comes back as 2 March.
    if (back.month != unsigned(*month) || back.day != unsigned(*day)) return std::nullopt;
    return parsed;
}

std::string FormatDay(Day day) {
    const Civil civil = CivilFromDays(day.number);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", civil.year, civil.month, civil.day);
    return text;
}

std::string DutchDayName(Day day) {
    // Starts at the weekday of day 0. The double modulo keeps earlier days in range: -1 gives 6,
    // woensdag.
    static constexpr const char* WEEKDAYS[] = {"donderdag", "vrijdag", "zaterdag", "zondag",
                                               "maandag",   "dinsdag", "woensdag"};
    static constexpr const char* MONTHS[] = {"januari",   "februari", "maart",    "april",
                                             "mei",       "juni",     "juli",     "augustus",
                                             "september", "oktober",  "november", "december"};
    const Civil civil = CivilFromDays(day.number);
    // 1970-01-01 was a Thursday.
    const int weekday = ((day.number % 7) + 7) % 7;
    return std::string(WEEKDAYS[weekday]) + " " + std::to_string(civil.day) + " " +
           MONTHS[civil.month - 1];
}

Day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {
        DaysFromCivil(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday))};
}

}  // namespace quiz
