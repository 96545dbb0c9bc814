#include "link/link_monitor.h"

void Port_Probe() {}
