// Cloud mirrors: a typed copy of one saved value as the cloud document holds it. Every save write refreshes its
// mirror; the cloud save reads the mirrors, and a cloud load fills them. Each kind knows its cloud form, the forms it
// accepts, and how it sits in the device store.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vr {

class ServerValue_Base {
public:
    explicit ServerValue_Base(std::string dataName) : dataName(std::move(dataName)) {}
    virtual ~ServerValue_Base() = default;

    virtual Json GetForCloud() const = 0;
    // Takes a value in any form that the document or a save write delivers. A kind that a text or flag mirror cannot
    // take throws std::invalid_argument.
    virtual void SetByCloud(JsonValue value) = 0;
    virtual void Clear() = 0;
    virtual void SaveToLocal() = 0;
    virtual void LoadFromLocal() = 0;
    // A detached mirror of the same kind and key holding this value.
    virtual std::shared_ptr<ServerValue_Base> Copy() const = 0;

    const std::string dataName;
};

std::shared_ptr<ServerValue_Base> MakeServerValue_Str(const std::string& key);
std::shared_ptr<ServerValue_Base> MakeServerValue_Int(const std::string& key);
std::shared_ptr<ServerValue_Base> MakeServerValue_Long(const std::string& key);
std::shared_ptr<ServerValue_Base> MakeServerValue_Bool(const std::string& key);
std::shared_ptr<ServerValue_Base> MakeServerValue_Float(const std::string& key);
// Epoch milliseconds, in the cloud as "yyyy-MM-dd HH:mm:ss +08:00".
std::shared_ptr<ServerValue_Base> MakeServerValue_Date(const std::string& key);

}  // namespace vr
