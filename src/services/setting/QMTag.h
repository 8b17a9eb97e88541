// A word a node carries for the code that finds it: on a language switch, the name of its language ("EN", "JP").
#pragma once
#include "core/BaseMono.h"

#include <string>

namespace vr {

class QMTag : public BaseMono {
    VR_COMPONENT(QMTag, BaseMono)
public:
    std::string tag;
    VR_FIELDS(tag)
};

}  // namespace vr
