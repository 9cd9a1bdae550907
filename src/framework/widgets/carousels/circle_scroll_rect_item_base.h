#pragma once

#include <functional>

#include "engine/modules/value.h"
#include "engine/scene/scene_object.h"

using UpdateScrollItemHandler = std::function<void(int contentIndex)>;

/// One item of a `CircleScrollRect`. Game logic says what the entries are, and shows them.
class CircleScrollRectItemBase : public Engine::Component {
public:
    Engine::Ref<CircleScrollRectItemBase> prevItem;
    Engine::Ref<CircleScrollRectItemBase> nextItem;
    int currPosIndex = 0;      ///< The slot that it occupies.
    int contentListIndex = 0;  ///< The entry that it shows.
    int contentListLength = 0;

    KAVEL_FIELDS(CircleScrollRectItemBase, prevItem, nextItem, currPosIndex, contentListIndex, contentListLength)

    virtual void UpdateContent(Engine::Value data) = 0;
    virtual Engine::Value GetContentListItem(int index) = 0;
    virtual int GetContentListLength() = 0;
    virtual void UpdateShow(bool isCenter) = 0;

    void SetItemConfig(int id, Engine::Ref<CircleScrollRectItemBase> nItem,
                       Engine::Ref<CircleScrollRectItemBase> pItem);
    /// Starts over: the middle one of the `itemListLen` items shows entry 0.
    void RefreshContentListLength(int itemListLen);
    // Without entries these three show nothing.
    void UpdateToCurrentContent();
    void UpdateToNextContent() { Show(prevItem->contentListIndex + 1); }
    void UpdateToPrevContent() { Show(nextItem->contentListIndex - 1); }
    void UpdateItemAction(const UpdateScrollItemHandler& action) const;

private:
    void Show(int index);

    int itemListIndex_ = 0;
};
