/*
 * Tracks which entry an item shows: new indices pass through Show, which wraps them into the list
 * before the entry is fetched and handed to UpdateContent.
 */
#include "framework/widgets/carousels/circle_scroll_rect_item_base.h"

#include "framework/widgets/carousels/wrap.h"

using namespace Engine;

void CircleScrollRectItemBase::SetItemConfig(int id, Ref<CircleScrollRectItemBase> nItem,
                                             Ref<CircleScrollRectItemBase> pItem) {
    itemListIndex_ = id;
    nextItem = nItem;
    prevItem = pItem;
}

void CircleScrollRectItemBase::RefreshContentListLength(int itemListLen) {
    contentListLength = GetContentListLength();
    // Of five items, the first asks for entry -2, which wraps to 8 in a list of ten.
    Show(itemListIndex_ - itemListLen / 2);
}

void CircleScrollRectItemBase::Show(int index) {
    // An empty list has no length to wrap by.
    contentListIndex = contentListLength > 0 ? WrapAround(index, contentListLength) : 0;
    UpdateToCurrentContent();
}

void CircleScrollRectItemBase::UpdateToCurrentContent() {
    if (contentListLength > 0) UpdateContent(GetContentListItem(contentListIndex));
}

void CircleScrollRectItemBase::UpdateItemAction(const UpdateScrollItemHandler& action) const {
    if (action) action(contentListIndex);
}
