// The player's model as the dress-up room and the story scenes draw her: a body with one holder node per outfit kind
// and layer, whose order in the template (Prefabs/UI/Dress/DressRole) decides what is drawn over what. She wears her
// chapter's starting outfit, the blemishes that the chapter's face tasks still have to treat, and the outfits she is
// told to wear; she previews a chosen outfit, plays the effects of choosing and putting one on, and gives back every
// part she made when she goes.
//
// While active she hears "Dress_SelectDressId" (int outfit), "Dress_ResetOriginalDress" (bool: release the parts)
// and "Dress_RefreshFinishedDress"; she raises "Dress_CheckDressDialog" (an empty array) once an outfit's effect has
// run its course.
#pragma once
#include "core/BaseMono.h"
#include "core/DressTypes.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

#include <functional>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vr {

// Where the model stands: the dress-up room or a story scene, which ignores the room's resets.
VR_ENUM(DressRoleType, int32_t, None = 0, DressScene = 1, StoryScene = 2)

class DressRole : public BaseMono {
    VR_COMPONENT(DressRole, BaseMono)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressRole";

    Ref<Image> bodyImage;
    Ref<Node> eyeColor;
    Ref<Node> faceWash_scene1;
    Ref<Node> removeAcne;
    Ref<Node> faceWash;
    Ref<Node> faceMask;
    Ref<Node> faceClean;
    Ref<Node> eyeMask;
    Ref<Node> eyeShadow;
    Ref<Node> eyeShadow_close;
    Ref<Node> lipstick;
    Ref<Node> blush;
    Ref<Node> eyebrow;
    Ref<Node> setCloth;
    Ref<Node> setCloth_middle;
    Ref<Node> setCloth_back;
    Ref<Node> downCloth;
    Ref<Node> downCloth_back;
    Ref<Node> downCloth_front;
    Ref<Node> arm;
    Ref<Node> upCloth;
    Ref<Node> upCloth_back;
    Ref<Node> upCloth_front;
    Ref<Node> hair_front;
    Ref<Node> hair;
    Ref<Node> hair_middle;
    Ref<Node> hair_back;
    Ref<Node> sock;
    Ref<Node> shoe;
    Ref<Node> shoe_back;
    Ref<Node> bracelet;
    Ref<Node> necklace;
    Ref<Node> hairAppend;
    Ref<Node> hairAppend_middle;
    Ref<Node> hairAppend_back;
    Ref<Node> brooch;
    Ref<Node> bag;
    Ref<Node> bag_front;
    Ref<Node> earrings;
    Ref<Node> tool;
    Ref<Node> nailColor;
    Ref<Node> nailColor_back;
    VR_FIELDS(bodyImage, eyeColor, faceWash_scene1, removeAcne, faceWash, faceMask, faceClean, eyeMask, eyeShadow,
              eyeShadow_close, lipstick, blush, eyebrow, setCloth, setCloth_middle, setCloth_back, downCloth,
              downCloth_back, downCloth_front, arm, upCloth, upCloth_back, upCloth_front, hair_front, hair, hair_middle,
              hair_back, sock, shoe, shoe_back, bracelet, necklace, hairAppend, hairAppend_middle, hairAppend_back,
              brooch, bag, bag_front, earrings, tool, nailColor, nailColor_back)

public:
    using PartDic = OrderedMap<DressItemType, Ref<Node>>;

    // Wears the list (the caller's own, read again at each refresh) over the chapter's starting outfit.
    void Init(std::shared_ptr<const std::vector<int32_t>> dressIdList, DressRoleType type);
    // Wears a copy of the list.
    void Init(const std::vector<int32_t>& dressIdList, DressRoleType type);
    // Clears her, then the starting outfit with the untreated blemishes, then the worn list.
    void RefreshDress();
    // The chapter's starting look: the starting outfit and every blemish of the chapter.
    void ResetOriginalDress(bool isUnloadRes);
    // Puts one outfit's art on its holders (a face treatment only takes its blemish off, fading it out). Eased, as
    // an outfit tried on is, the new art fades in over the old as the old fades out; else it takes the old's place.
    void RefreshRolePart(int32_t dressId, bool ease = false);
    // Registers the kind's holders in the layer maps and shows them; a kind registered already is left as it is.
    void AddToRolePartDic(DressItemType dressItemType);
    void RemoveOldPart(Node* rolePart, DressItemType dressItemType);
    void ClearAllDress();

    void PlayDressSelectEffect(DressItemType dressItemType);
    void PlayDressConfirmEffet(int32_t dressId);
    void PlayDressFinishEffet(DressItemType dressItemType);

    // Lets go of an outfit's part and its layer variants.
    void UnloadRolePartAsset(int32_t dressId);
    // Lets go of one address, here and in the dress-up screen, which preloaded it.
    void UnloadAsset(std::string_view path);

    DressRoleType RoleType() const { return dressRoleType; }
    const std::vector<std::string>& RolePartPrefabPathList() const { return rolePartPrefabPathList; }

    PartDic rolePartDic;
    PartDic rolePartDic_back;
    PartDic rolePartDic_middle;
    PartDic rolePartDic_front;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNotifySelectDressId(int32_t dressId);
    void OnNotifyResetOriginalDress(bool isUnloadRes);
    void OnNotifyRefreshFinishedDress();

    void InitOriginalDress();
    void InitFinishedDress();
    void AddFaceUgly(int32_t dressId);
    void CreatePart(const std::string& path, Node* holder, bool ease = false);
    void FadeIn(Node& part);
    // Empties a holder, at once or fading its parts out.
    void ClearHolder(Node* holder, bool ease);
    void RememberPath(const std::string& path);
    void DestroyChildren(Node* holder);
    // Fades a holder's parts out and then destroys them: a treatment's blemish washes off under its effect.
    void FadeOutChildren(Node* holder, float seconds);
    void SetBareBrowsShown(bool shown);
    void PlayEffect(const std::string& path, OwnedCallback<Node*> arrived);
    // Lets the effect's address go once the effect has had its time, then runs `then`.
    void ReleaseEffectLater(const std::string& path, Node* effect, std::function<void()> then);
    void StartEffectAnimation(DressItemType kind, Node* effect);

    std::shared_ptr<const std::vector<int32_t>> showDressIdList;
    DressRoleType dressRoleType = DressRoleType::None;
    std::vector<std::string> rolePartPrefabPathList;
    // The last part request of each holder (the pointers are only compared): what an earlier one brings is not
    // worn.
    std::unordered_map<const Node*, uint64_t> wantedParts;
    uint64_t lastPartRequest = 0;
};

}  // namespace vr
