#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Reading text aloud, where the platform can: speech-dispatcher on the
// desktop, the Web Speech API in the browser. A new text cuts off the one
// being read.
class Speech {
public:
    virtual ~Speech() = default;
    // Whether anything will be heard (a service or a Dutch voice is there).
    virtual bool Available() const = 0;
    virtual void Say(std::string_view text) = 0;
};

// For tests: keeps what it was asked to say.
class RecordingSpeech final : public Speech {
public:
    bool Available() const override { return true; }
    void Say(std::string_view text) override { said.emplace_back(text); }
    std::vector<std::string> said;
};

}  // namespace host
