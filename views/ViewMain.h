#pragma once
#include "views/ViewBase.h"

// Controller of the home screen: everything it needs comes from ViewBase.
class ViewMain : public ViewBase
{
    Q_OBJECT
public:
    explicit ViewMain(QObject* parent = nullptr);
};
