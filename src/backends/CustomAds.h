// The app's own full-screen ad classes on the device, reached as the device's classes are: an object is made by class
// name with arguments, its methods are called by name, and it reports to a listener that the game implements by
// interface name, with texts, integers, long integers and object handles for arguments. Calls come in on the device's
// thread. The local classes present the first network's ads in their own layout, over a network of their own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vr {

class LocalAdNetwork;

// One argument or result crossing the bridge; an object handle is a 64-bit id, 0 for none.
struct BridgeObjectHandle {
    int64_t id = 0;
};
using BridgeValue = std::variant<std::monostate, int32_t, int64_t, std::string, BridgeObjectHandle>;

// What the game implements for the device's classes to call: a listener interface, by method name.
class BridgeProxy : public std::enable_shared_from_this<BridgeProxy> {
public:
    explicit BridgeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~BridgeProxy() = default;
    const std::string& InterfaceName() const { return interfaceName_; }
    // Called on the device's thread.
    virtual void Invoke(const std::string& method, const std::vector<BridgeValue>& args) = 0;

private:
    std::string interfaceName_;
};

// An object of one of the device's classes.
class BridgeObject {
public:
    virtual ~BridgeObject() = default;
    virtual void Call(const std::string& method, const std::vector<BridgeValue>& args) = 0;
    // A method with a text result; an unknown method answers an empty text.
    virtual std::string CallString(const std::string& method, const std::vector<BridgeValue>& args) = 0;
};

class CustomAdClasses {
public:
    virtual ~CustomAdClasses() = default;
    // The running activity, which every class takes as its first constructor argument.
    virtual BridgeObjectHandle CurrentActivity() const = 0;
    // Throws std::runtime_error when the class is unknown or its arguments do not fit, as the device's bridge does.
    // The object holds the listener weakly: a listener that has gone hears nothing.
    virtual std::shared_ptr<BridgeObject> New(const std::string& className, BridgeObjectHandle activity,
                                              const std::shared_ptr<BridgeProxy>& listener) = 0;
};

// The local classes: "<package>.Interstitial_Native_Main" and "<package>.Reward_Native_Main" show the network's
// interstitials and rewarded ads, and report to "<package>.InterstitialListener_Main"; the self-served interstitial,
// rewarded and native classes exist too. Every "show" ends with "onAdClosed", shown or not.
class LocalCustomAdClasses final : public CustomAdClasses {
public:
    static constexpr const char* kPackage = "quillmere.pop.fizzhall.customads";
    explicit LocalCustomAdClasses(LocalAdNetwork& network) : network_(network) {}
    BridgeObjectHandle CurrentActivity() const override { return {1}; }
    std::shared_ptr<BridgeObject> New(const std::string& className, BridgeObjectHandle activity,
                                      const std::shared_ptr<BridgeProxy>& listener) override;

private:
    LocalAdNetwork& network_;
};

}  // namespace vr
