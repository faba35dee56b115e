// The counting global operator new of this test program, apart from any test so the standard
// headers a test includes are not compiled against it.
#include "tests/ui/AllocationCount.h"

#include "tests/support/CountingOperatorNew.h"

long UiTest::AllocationCount() { return TestSupport::AllocationCount(); }
bool UiTest::CountsAllocations() { return TestSupport::kCountsAllocations; }
