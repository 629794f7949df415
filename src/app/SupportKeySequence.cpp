/*
 * Counts matching key-downs against the word repeated kRepeats times.
 */
#include "app/SupportKeySequence.h"

namespace tarvik {

namespace {

constexpr int kRepeats = 2;

} // namespace

bool SupportKeySequence::OnKey(int virtualKey)
{
    if (word_.empty())
        return false;
    const int length = int(word_.size());
    // The expected key cycles through the word, so a five-letter word needs count_ to reach 10. A
    // wrong key that is the first letter restarts at 1; any other key restarts at 0.
    const int expected = int(word_[std::size_t(count_ % length)]);
    if (virtualKey == expected)
        ++count_;
    else if (virtualKey == int(word_.front()))
        count_ = 1;
    else
        count_ = 0;
    if (count_ < kRepeats * length)
        return false;
    count_ = 0;
    return true;
}

} // namespace tarvik
