// Stand-in for the opportunity-fire filter reset until the orders interface is built. Weak.
#include "orders/opfirefilters.h"

__attribute__((weak)) void ClearAllOpFireFilters() {}
