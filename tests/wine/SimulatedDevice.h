#pragma once

#include "Process.h"

/// The device's end of the cable: a pseudo-terminal that Wine knows as COM33, and an entry in
/// Wine's device lists. It is plugged in for as long as the object lives.
class SimulatedDevice : public Link {
public:
    SimulatedDevice();
    ~SimulatedDevice();
};
