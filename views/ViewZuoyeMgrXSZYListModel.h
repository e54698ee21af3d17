#pragma once
#include "LNTools/LNListModel.h"
#include "views/ViewZuoyeMgrXSZYItem.h"

// One page of the submissions of the homework loaded last. Owns its items.
class ViewZuoyeMgrXSZYListModel : public LNListModel<ViewZuoyeMgrXSZYItem>
{
    Q_OBJECT
public:
    explicit ViewZuoyeMgrXSZYListModel(QObject* parent = nullptr)
        : LNListModel<ViewZuoyeMgrXSZYItem>(parent)
    { }
};
