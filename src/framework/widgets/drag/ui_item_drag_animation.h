#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/modules/value.h"
#include "framework/widgets/drag/ui_drag_animation_base.h"

/// A drag view of evenly spaced children, which it makes empty and game logic fills. A release ends with one of them
/// in the focus.
class UIItemDragAnimation : public UIDragAnimationBase {
public:
    /// `tag` names the reload, for `AddComp`.
    using CreateCallback = std::function<void(Engine::Ref<Engine::SceneObject> object, int index, int tag)>;

    float MarginX = 0;

    KAVEL_FIELDS(UIItemDragAnimation, MarginX)

    void SetCreateCallback(CreateCallback action) { m_CreateCallback = std::move(action); }
    void SetHighlightCallback(std::function<void(int index)> action) { highlightCallback_ = std::move(action); }

    /// Gives the seconds that the move takes.
    virtual float SetFocus(int index, bool isAnimation) = 0;
    /// The child that came near the focus last; -1 before any has.
    int GetFocus() const { return highlightIndex_; }

    /// Keeps an object of game logic for a child, unless the children have been reloaded since `tag`.
    void AddComp(int tag, int index, Engine::Value comp);
    Engine::Value GetComp(int index) const;

protected:
    void DragEnd() override;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Begins a new reload. False, with the children kept, when there is no callback to fill new ones.
    bool CreateChildren(std::string_view namePrefix, int count);
    /// Goes back to the first child, with so many across the view.
    void ResetLayout(int across);
    /// The local x of the view's middle.
    float MiddleX() const { return GetRectTransform().GetRect().Center().x; }
    void HighlightIfNear(int index, float distance);
    float MoveFocus(float move, bool isAnimation);

    std::vector<Engine::Ref<Engine::RectTransform>> m_Children;
    CreateCallback m_CreateCallback;
    float m_CurPosX = 0;
    float m_ItemWidth = 0;
    float m_RoundLength = 0;
    bool m_IsRunStart = false;

private:
    std::function<void(int)> highlightCallback_;
    std::map<int, Engine::Value> comps_;
    int highlightIndex_ = -1;
    int tag_ = 0;
};
