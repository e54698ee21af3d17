#pragma once
#include "LNTools/LNListModel.h"
#include "views/ViewZuoyeMgrBJZYItem.h"

// The homework of the class loaded last. Owns its items.
class ViewZuoyeMgrBJZYListModel : public LNListModel<ViewZuoyeMgrBJZYItem>
{
    Q_OBJECT
public:
    explicit ViewZuoyeMgrBJZYListModel(QObject* parent = nullptr)
        : LNListModel<ViewZuoyeMgrBJZYItem>(parent)
    { }
};
