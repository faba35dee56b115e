#pragma once
// Allocations made through the global operator new in this test program so far (the plain
// build only: sanitizers own operator new, and there the count stays 0).

namespace UiTest {

// False under a sanitizer.
bool CountsAllocations();

long AllocationCount();

}  // namespace UiTest
