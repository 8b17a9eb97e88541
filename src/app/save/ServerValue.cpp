/*
 * Implements the six typed mirrors, reachable from outside only through the factory functions at
 * the end, since the classes sit in an unnamed namespace. A value enters through SetByCloud or,
 * from the device, LoadFromLocal, and leaves through GetForCloud or SaveToLocal. Each kind's
 * SetByCloud must accept what its own GetForCloud produces, because Copy feeds one into the other.
 * Input that does not fit is treated by kind: the text and flag mirrors throw, while the 64-bit
 * one logs an error and keeps its value.
 */
#include "app/save/ServerValue.h"

#include "app/save/DBU.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"

#include <cmath>
#include <stdexcept>

namespace vr {

namespace {

template <typename Self, typename V>
class Mirror : public ServerValue_Base {
public:
    using ServerValue_Base::ServerValue_Base;
    // The value travels through its cloud form, so no kind needs copying code of its own. The copy
    // therefore holds what reading that form gives back: for a float or a date that is the value
    // its text spells, which can be coarser than the number held here.
    std::shared_ptr<ServerValue_Base> Copy() const override {
        auto copy = std::make_shared<Self>(dataName);
        copy->SetByCloud(GetForCloud());
        return copy;
    }
    void Clear() override { dataValue = V{}; }
    V dataValue{};
};

class ServerValue_Str final : public Mirror<ServerValue_Str, std::string> {
public:
    using Mirror::Mirror;
    Json GetForCloud() const override { return Json(dataValue); }
    void SetByCloud(JsonValue value) override {
        // A null empties the text; any other kind that is not text throws and leaves the old text
        // in place.
        if (value.IsNull())
            dataValue.clear();
        else if (auto text = value.String())
            dataValue = *text;
        else
            throw std::invalid_argument(dataName + " takes a text, not " + value.Dump());
    }
    void SaveToLocal() override { DBU::SetStr(dataName, dataValue); }
    void LoadFromLocal() override { dataValue = PrefsU::GetString(dataName); }
};

class ServerValue_Int final : public Mirror<ServerValue_Int, int32_t> {
public:
    using Mirror::Mirror;
    Json GetForCloud() const override { return Json(dataValue); }
    void SetByCloud(JsonValue value) override { dataValue = StrU::ToInt(value.Text()); }
    void SaveToLocal() override { DBU::SetInt(dataName, dataValue); }
    void LoadFromLocal() override { dataValue = PrefsU::GetInt(dataName, 0); }
};

class ServerValue_Long final : public Mirror<ServerValue_Long, int64_t> {
public:
    using Mirror::Mirror;
    Json GetForCloud() const override { return Json(dataValue); }
    void SetByCloud(JsonValue value) override {
        // Parsing goes through the value's text form. When it fails, nothing is thrown to the
        // caller and the previous number stays.
        if (auto number = StrU::TryParseLong(value.Text()))
            dataValue = *number;
        else
            Log::Error("the cloud field {} takes a 64-bit number, not {}", dataName, value.Dump());
    }
    void SaveToLocal() override { DBU::SetStr(dataName, std::to_string(dataValue)); }
    void LoadFromLocal() override { dataValue = DBU::GetLong(dataName); }
};

class ServerValue_Bool final : public Mirror<ServerValue_Bool, bool> {
public:
    using Mirror::Mirror;
    Json GetForCloud() const override { return Json(dataValue); }
    void SetByCloud(JsonValue value) override {
        if (auto flag = value.Bool())
            dataValue = *flag;
        else
            throw std::invalid_argument(dataName + " takes a flag, not " + value.Dump());
    }
    void SaveToLocal() override { DBU::SetBool(dataName, dataValue); }
    void LoadFromLocal() override { dataValue = PrefsU::GetInt(dataName, 0) != 0; }
};

class ServerValue_Float final : public Mirror<ServerValue_Float, float> {
public:
    using Mirror::Mirror;
    static constexpr float kZero = 0.00001f;
    Json GetForCloud() const override {
        // Magnitudes below kZero go out as a plain "0": 0.000004 and -0.000004 both do, while
        // 0.00002 takes the decimal form.
        return Json(std::fabs(dataValue) < kZero ? std::string("0") : StrU::ToString_MaxDot5(dataValue));
    }
    void SetByCloud(JsonValue value) override { dataValue = StrU::ToFloat(value.Text()); }
    void SaveToLocal() override { DBU::SetStr(dataName, DBU::FloatText(dataValue)); }
    void LoadFromLocal() override { dataValue = DBU::GetFloat(dataName); }
};

class ServerValue_Date final : public Mirror<ServerValue_Date, int64_t> {
public:
    using Mirror::Mirror;
    Json GetForCloud() const override {
        // Anything below 1 counts as no date and goes out as empty text, which Parse turns back
        // into 0.
        return Json(dataValue < 1 ? std::string() : TimeU::GetIsoDate(dataValue, TimeU::kTextZone));
    }
    void SetByCloud(JsonValue value) override { dataValue = Parse(value.Text()); }
    void SaveToLocal() override { DBU::SetStr(dataName, std::to_string(dataValue)); }
    void LoadFromLocal() override { dataValue = DBU::GetLong(dataName); }

private:
    int64_t Parse(const std::string& text) const {
        // A plain number is taken as epoch milliseconds before date text is tried: "1700000000000"
        // is kept as it is, "-5" becomes 0.
        if (auto number = StrU::TryParseLong(text)) return *number >= 1 ? *number : 0;
        if (text.empty()) return 0;
        return TimeU::FromIsoDate(text, "the cloud field " + dataName);
    }
};

}  // namespace

std::shared_ptr<ServerValue_Base> MakeServerValue_Str(const std::string& key) {
    return std::make_shared<ServerValue_Str>(key);
}
std::shared_ptr<ServerValue_Base> MakeServerValue_Int(const std::string& key) {
    return std::make_shared<ServerValue_Int>(key);
}
std::shared_ptr<ServerValue_Base> MakeServerValue_Long(const std::string& key) {
    return std::make_shared<ServerValue_Long>(key);
}
std::shared_ptr<ServerValue_Base> MakeServerValue_Bool(const std::string& key) {
    return std::make_shared<ServerValue_Bool>(key);
}
std::shared_ptr<ServerValue_Base> MakeServerValue_Float(const std::string& key) {
    return std::make_shared<ServerValue_Float>(key);
}
std::shared_ptr<ServerValue_Base> MakeServerValue_Date(const std::string& key) {
    return std::make_shared<ServerValue_Date>(key);
}

}  // namespace vr
