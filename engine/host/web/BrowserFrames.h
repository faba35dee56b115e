#pragma once
// The page's frame loop: the browser calls `pass` from each of its animation frames (the
// display's refresh, 60, 90 or 120 Hz) until it returns false; then `finish` ends the run and
// the page stops calling. Never returns: the caller's stack stays alive for the loop (the
// browser's main-loop call unwinds to the page without running destructors).
//
// Every call from main down to this one must be noexcept: a call that may throw goes through
// an exception handler of the runtime, which on that unwinding gives the stack of the frames
// below it back for reuse, and the loop's state on that stack would be overwritten.

#include <functional>

namespace Engine {

[[noreturn]] void RunInBrowserFrames(std::function<bool()> pass, std::function<int()> finish) noexcept;

}  // namespace Engine
