#pragma once

namespace bake {

class Job;

/// Turns tables/busstopdata.json into the template map/BusStops, which the start-up service extends.
void LoadBusStopData(Job& job);

} // namespace bake
