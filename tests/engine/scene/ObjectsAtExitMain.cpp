// A program of its own: an object kept in a static that was made before the first object is destroyed at exit
// after every function static made later. Its destructor still unregisters from the object table, which must
// therefore still be there. Under the address sanitiser a table that had been torn down fails this at exit.
#include "engine/scene/Object.h"

#include <cstdio>
#include <memory>

namespace {

struct Kept {
    std::unique_ptr<vr::Object> object;
};

Kept& KeptObject() {
    static Kept kept;
    return kept;
}

}  // namespace

int main() {
    if (vr::ObjectTable::LiveCount() != 0) {
        std::fputs("an object was made before main: the order this checks cannot be set up\n", stderr);
        return 1;
    }
    Kept& kept = KeptObject();  // made before the table's own statics, so destroyed after them
    kept.object = std::make_unique<vr::Object>();
    vr::Object passing;
    if (vr::ObjectTable::Lookup(kept.object->Id()) != kept.object.get()) return 1;
    return 0;
}
