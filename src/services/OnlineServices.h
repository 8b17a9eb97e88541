// The outside services that the online features talk to, as the app made them (analytics, attribution, remote
// configuration, the online configuration's stand-in); null while no app runs, so that those features stay quiet.
#pragma once

namespace vr {

class Backends;

struct OnlineServices {
    static Backends* Get();
    static void Set(Backends* backends);
};

}  // namespace vr
