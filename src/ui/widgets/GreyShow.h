// Gives the graphic on its node a grey look and takes it away again: locked rewards, spent buttons. The grey
// material loads when the component is made; asked before it has arrived, the graphic keeps its normal look.
#pragma once
#include "core/AddressU.h"
#include "core/BaseMono.h"
#include "engine/render/Renderable.h"

namespace vr {

class GreyShow : public BaseMono {
    VR_COMPONENT(GreyShow, BaseMono)
    // A button or a clip event of the template may switch the look.
    VR_HANDLERS(ShowGrey, RemoveGrey)
public:
    static constexpr std::string_view kGreyMaterial = "Materials/UIGray_ETC1";

    MaterialPtr GreyMat;
    // Its own flag, set as it is destroyed, which the load's answer reads.
    bool IsDestroyed = false;
    Ref<Renderable> ui;

    void ShowGrey();
    void RemoveGrey();
    // The load's answer.
    void SetMaterial(const std::string& path, const AssetPtr& mat);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vr
