#pragma once
#include "LNTools/LNListModel.h"
#include "views/ViewBanjiMgrListItem.h"

// The class grid: the placeholder tile first, then the classes. Owns its items.
class ViewBanjiMgrListModel : public LNListModel<ViewBanjiMgrListItem>
{
    Q_OBJECT
public:
    explicit ViewBanjiMgrListModel(QObject* parent = nullptr)
        : LNListModel<ViewBanjiMgrListItem>(parent)
    { }
};
