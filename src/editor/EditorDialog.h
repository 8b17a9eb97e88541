// The base of the level editor's configuration dialogs. The manager shows a dialog's panel when the dialog's open
// event is raised and hands it the event's payload (the record to edit, a tile index, or nothing); the dialog takes
// what it edits from it and writes every change into that record at once.
#pragma once
#include "core/EventBus.h"
#include "engine/scene/Component.h"

namespace vr {

class EditorDialog : public Component {
    VR_COMPONENT(EditorDialog, Component)
public:
    virtual void Open(const EventArgs& payload) = 0;

protected:
    // Lowers the frame's top below a notch, the first time only.
    void KeepClearOfNotch(Node* frame);

private:
    bool lowered_ = false;
};

}  // namespace vr
