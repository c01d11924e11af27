#pragma once

// Texts with a count in their placeholder, as the encounter shows them again and again:
// the attackers, the guns, the ships shaken off. Each is formed once per count and
// language and then only handed over.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Numbers.h"
#include "texts/Localization.h"

namespace Piratenmodul {

// The text constant with its placeholder `token` filled by `value`, as texts::filled
// fills it. Counts 0 to 63 are formed once per language and stay in place until the
// language or its files change; another count is formed at every call into one buffer,
// which the next such call overwrites.
template <std::string (*Constant)(std::string_view), texts::Token token>
const std::string& countText(int64_t value) {
    static constexpr int64_t kKept = 64;
    static thread_local std::array<texts::CachedText, kKept> kept;
    static thread_local std::string other;
    if (value >= 0 && value < kKept) [[likely]] {
        texts::CachedText& form = kept[static_cast<std::size_t>(value)];
        if (const uint64_t now = texts::generation(); form.generation != now) [[unlikely]] {
            texts::filled<Constant, token>(form.text, platform::IntText(value));
            form.generation = now;
        }
        return form.text;
    }
    texts::filled<Constant, token>(other, platform::IntText(value));
    return other;
}

}  // namespace Piratenmodul
