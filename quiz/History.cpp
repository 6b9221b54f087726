/*
 * Stores each question's recent answers as one text in the preference store and derives the
 * practice state from them. Record is the write path: it reads the list with Attempts, gets the
 * new box from NextBox, appends, cuts and stores the list, then lets KeepWithinTotal trim across
 * all questions. StateOf computes its result from the list alone. Serialize and Parse must change
 * together, because Attempts clears a text that Parse rejects. Union merges two lists without
 * touching the store.
 */
#include "quiz/History.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"

namespace quiz {

// A wrong answer leads to box 0 in a quiz as well as in practice. From there five right practice
// answers in a row give 1, 2, 3, 4 and then none. A right answer never puts a question without a
// box into practice.
std::optional<int> NextBox(std::optional<int> box, bool right, bool practice) {
    if (!right) return 0;
    if (!practice || !box) return box;
    if (*box >= LAST_BOX) return std::nullopt;
    return *box + 1;
}

std::string History::Key(int questionID) {
    return std::string(KEY_PREFIX) + std::to_string(questionID);
}

namespace {

// The whole text must be the number: from_chars stops at the first other character, so "3x" is
// caught by the end test. Overflow gives none. A minus sign is accepted, so callers check the
// range themselves.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Gives one part more than there are separators, empty parts included, so a doubled space becomes
// an empty record that Parse refuses. The parts are views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == text.npos ? text.npos : at - start));
        if (at == text.npos) return parts;
        start = at + 1;
    }
}

// A device name is a few letters and digits: nothing that separates.
bool IsDeviceName(std::string_view name) {
    return !name.empty() && name.size() <= 16 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

}  // namespace

// "2027-01-05,f,q,0,3fa2c9d1.1": day, right (g) or wrong (f), in a quiz (q)
// or in practice (p), the box after it (- for none), device.sequence; one
// such record per answer, separated by spaces.
std::string History::Serialize(const std::vector<Attempt>& attempts) {
    std::string text;
    for (const Attempt& a : attempts) {
        // Exactly one space between records and none at the ends: KeepWithinTotal counts answers
        // by these spaces.
        if (!text.empty()) text += ' ';
        text += FormatDay(a.day);
        text += a.right ? ",g," : ",f,";
        text += a.practice ? "p," : "q,";
        text += a.box ? std::to_string(*a.box) : "-";
        text += ',' + a.device + '.' + std::to_string(a.sequence);
    }
    return text;
}

// One bad record makes the whole text unreadable; no partial history is returned.
std::optional<std::vector<Attempt>> History::Parse(std::string_view text) {
    std::vector<Attempt> attempts;
    // An empty text is a valid history without answers, and both Attempts and KeepWithinTotal can
    // store one. Split would turn it into one empty record, which the field count rejects.
    if (text.empty()) return attempts;
    for (std::string_view record : Split(text, ' ')) {
        const auto fields = Split(record, ',');
        if (fields.size() != 5) return std::nullopt;
        Attempt a;
        const auto day = ParseDay(fields[0]);
        if (!day || (fields[1] != "g" && fields[1] != "f") ||
            (fields[2] != "q" && fields[2] != "p"))
            return std::nullopt;
        a.day = *day;
        a.right = fields[1] == "g";
        a.practice = fields[2] == "p";
        if (fields[3] != "-") {
            const auto box = WholeNumber(fields[3]);
            if (!box || *box < 0 || *box > LAST_BOX) return std::nullopt;
            a.box = *box;
        }
        const std::size_t dot = fields[4].rfind('.');
        if (dot == std::string_view::npos) return std::nullopt;
        const auto sequence = WholeNumber(fields[4].substr(dot + 1));
        a.device = std::string(fields[4].substr(0, dot));
        if (!IsDeviceName(a.device) || !sequence || *sequence < 1) return std::nullopt;
        a.sequence = *sequence;
        attempts.push_back(std::move(a));
    }
    return attempts;
}

std::vector<Attempt> History::Union(const std::vector<Attempt>& a, const std::vector<Attempt>& b) {
    // Where both lists hold the same answer, the copy from the first list stays.
    std::vector<Attempt> all = a;
    for (const Attempt& attempt : b)
        if (std::none_of(all.begin(), all.end(),
                         [&](const Attempt& known) { return known.SameAnswer(attempt); }))
            all.push_back(attempt);
    // Stable: within a day each device keeps its own order.
    std::stable_sort(all.begin(), all.end(), [](const Attempt& x, const Attempt& y) {
        if (x.day != y.day) return x.day < y.day;
        if (x.device != y.device) return false;
        return x.sequence < y.sequence;
    });
    if (all.size() > ATTEMPTS_PER_QUESTION)
        all.erase(all.begin(), all.end() - std::ptrdiff_t(ATTEMPTS_PER_QUESTION));
    return all;
}

std::vector<Attempt> History::Attempts(int questionID) {
    host::PreferenceStore& store = host::PreferenceStore::Current();
    const std::string key = Key(questionID);
    if (!store.HasKey(key)) return {};
    const std::string text = store.GetString(key);
    if (auto attempts = Parse(text)) return std::move(*attempts);
    host::Log::Warning("Stored history \"" + key +
                       "\" is unreadable; the question's history starts clean.");
    // Reading can therefore write. The empty text parses, so the warning does not return at the
    // next read.
    store.SetString(key, "");
    return {};
}

std::string History::Device() {
    host::PreferenceStore& store = host::PreferenceStore::Current();
    std::string device = store.GetString(DEVICE_KEY);
    // A stored text that fails the test, an empty one included, is replaced by a new name.
    if (IsDeviceName(device)) return device;
    // Not from the shared generator: naming the device must not change the
    // question draws of a seeded run.
    std::random_device entropy;
    char name[9];
    std::snprintf(name, sizeof name, "%08x", unsigned(entropy()));
    store.SetString(DEVICE_KEY, name);
    return name;
}

Attempt History::Record(int questionID, bool right, bool practice, Day day) {
    std::vector<Attempt> attempts = Attempts(questionID);
    Attempt attempt;
    attempt.day = day;
    attempt.right = right;
    attempt.practice = practice;
    attempt.box = NextBox(attempts.empty() ? std::nullopt : attempts.back().box, right, practice);
    attempt.device = Device();
    // One above the highest sequence, not the number of answers: once the cut has left 2 to 9 of a
    // day, counting would give 9 again, while this gives 10.
    for (const Attempt& earlier : attempts)
        if (earlier.day == day && earlier.device == attempt.device)
            attempt.sequence = std::max(attempt.sequence, earlier.sequence + 1);
    attempts.push_back(attempt);
    if (attempts.size() > ATTEMPTS_PER_QUESTION)
        attempts.erase(attempts.begin(), attempts.end() - std::ptrdiff_t(ATTEMPTS_PER_QUESTION));
    host::PreferenceStore::Current().SetString(Key(questionID), Serialize(attempts));
    KeepWithinTotal();
    return attempt;
}

void History::KeepWithinTotal(std::size_t maxAttempts) {
    host::PreferenceStore& store = host::PreferenceStore::Current();
    const auto& values = store.Values();
    // The keys are sorted, so those with the prefix lie together: start at the first and stop at
    // the first key without it.
    const auto histories = [&](auto visit) {
        for (auto it = values.lower_bound(KEY_PREFIX);
             it != values.end() && std::string_view(it->first).starts_with(KEY_PREFIX); ++it)
            visit(it->first, it->second);
    };
    std::size_t total = 0;
    histories([&](const std::string&, const std::string& text) {
        // Counts without parsing, since this runs after each recorded answer: n records hold n - 1
        // spaces.
        if (!text.empty()) total += std::size_t(std::count(text.begin(), text.end(), ' ')) + 1;
    });
    if (total <= maxAttempts) return;

    // The oldest answers go, down to nine tenths of the cap, so that this
    // (which rewrites many keys) comes seldom.
    struct Stored {
        std::string key;
        std::vector<Attempt> attempts;
        std::vector<bool> drop;
    };
    std::vector<Stored> all;
    histories([&](const std::string& key, const std::string& text) {
        // A text that does not parse is left out here and stays in the store as it is.
        if (auto parsed = Parse(text)) {
            const std::size_t n = parsed->size();
            all.push_back({key, std::move(*parsed), std::vector<bool>(n, false)});
        }
    });
    struct Place {
        Day day;
        std::size_t stored, index;
    };
    std::vector<Place> places;
    for (std::size_t s = 0; s < all.size(); ++s)
        for (std::size_t i = 0; i < all[s].attempts.size(); ++i)
            places.push_back({all[s].attempts[i].day, s, i});
    // Divides first, so a cap below ten keeps nothing. The default 20000 gives 18000: at 20001
    // answers, 2001 go.
    const std::size_t keep = maxAttempts / 10 * 9;
    // Unreadable texts counted towards the total but have no places, so the rest may already fit.
    // Without this test the unsigned subtraction below could wrap around.
    if (places.size() <= keep) return;
    const std::size_t drop = places.size() - keep;
    // Stable, so among answers of one day a question loses those stored earlier first.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.day < b.day; });
    // Marks instead of erasing, because erasing would shift the indices that later places hold.
    for (std::size_t p = 0; p < drop; ++p) all[places[p].stored].drop[places[p].index] = true;
    for (Stored& s : all) {
        std::vector<Attempt> kept;
        for (std::size_t i = 0; i < s.attempts.size(); ++i)
            if (!s.drop[i]) kept.push_back(std::move(s.attempts[i]));
        // Moving elements out leaves the size of the old list unchanged, so the sizes differ only
        // if something was dropped, and untouched keys are not rewritten. The writes come after
        // the last walk over the store's values. A question that loses all its answers keeps its
        // key with an empty text.
        if (kept.size() != s.attempts.size()) store.SetString(s.key, Serialize(kept));
    }
}

QuestionState History::StateOf(int questionID) {
    return StateOf(Attempts(questionID));
}

QuestionState History::StateOf(const std::vector<Attempt>& attempts) {
    QuestionState state;
    if (attempts.empty()) return state;
    state.answered = true;
    const std::size_t n = attempts.size();
    // Quiz and practice answers count alike here; a single right answer is not enough.
    state.mastered = n >= 2 && attempts[n - 1].right && attempts[n - 2].right;
    if (const std::optional<int> box = attempts.back().box) {
        // The gap counts from the answer that put it in its box: a wrong one
        // or one in practice (a right one in a quiz leaves the box as it is).
        auto placed = attempts.rbegin();
        while (placed + 1 != attempts.rend() && placed->right && !placed->practice) ++placed;
        // Box 0 is due on the day itself, box 1 uses the first gap. Wrong on 5 January and right
        // in practice on the 6th gives box 1, due on the 7th; a right quiz answer on the 8th
        // leaves that date alone. If the answer that set the box has been cut off, the oldest one
        // kept stands in for it.
        state.due = placed->day + (*box == 0 ? 0 : PRACTICE_GAPS[*box - 1]);
    }
    return state;
}

}  // namespace quiz
