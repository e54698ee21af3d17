#pragma once
#include "views/ViewBase.h"

// Controller of the hard-pen hub screen: everything it needs comes from ViewBase.
class ViewYingbishizi : public ViewBase
{
    Q_OBJECT
public:
    explicit ViewYingbishizi(QObject* parent = nullptr);
};
