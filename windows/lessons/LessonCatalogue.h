#pragma once
#include "webapi/materials/WebApiKWFZ2Result.h"
#include "webapi/materials/WebApiKWML2Item.h"
#include "webapi/materials/WebApiKWML2WordItem.h"
#include "webapi/materials/WebApiKWML3ContentItem.h"
#include "webapi/materials/WebApiKWML3Item.h"
#include "windows/lessons/KWFZItem.h"
#include "windows/lessons/KWMLItem.h"
#include "windows/lessons/KWZTJGItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class LNRequestScope;
class WebApiKWML2Result;
class WebApiMaterials;

// The textbook catalogues of the three grades, the open lesson (`kwml` in
// grade `kwcs`), its character groups and structure groups with their
// characters. The main window owns it and forwards its interface to QML.
class LessonCatalogue : public QObject
{
    Q_OBJECT
public:
    // The ids it reports with, the main window's.
    struct Ids
    {
        int catalogueLoaded;
        int lessonLoaded;
        int structureLoaded;
    };

    LessonCatalogue(const Ids& ids, QObject* parent);
    ~LessonCatalogue() override;

    int kwcs() const { return m_nKwcs; }
    QList<KWMLItem*> kwmlList() const { return m_lstKwml; }
    QList<WebApiKWML2Item*> kwml2List() const;
    QList<WebApiKWML3Item*> kwml3List() const { return m_lstKwml3; }
    WebApiKWML3ContentItem* kwml3Content() const { return m_pKwml3Content; }
    KWMLItem* kwml() const { return m_pKwml; }
    QList<KWFZItem*> mlfzList() const { return m_lstMlfz; }
    WebApiKWFZ2Result* mlfz2List() const { return m_pMlfz2; }
    QList<KWZTJGItem*> kwztjg() const { return m_lstKwztjg; }

    void loadMaterialsMulu(int yingbi_id);
    void openKWML(int cs, const QString& number);
    void openKWML2(int cs, WebApiKWML2WordItem* wi);
    void openKWML3(int cs, WebApiKWML3Item* wi);
    void loadKWZJTG(const QString& lc);
    void loadKWZJTGSZ(const QString& lc, const QString& jc);

signals:
    void stateNotify(int id, int nRet, const QVariant& oRet);
    void kwcsChanged();
    void kwmlListChanged();
    void kwml2ListChanged();
    void kwml3ListChanged();
    void kwml3ContentChanged();
    void kwmlChanged();
    void mlfzListChanged();
    void mlfz2ListChanged();
    void kwztjgChanged();

private:
    void setKwml(KWMLItem* item);
    void setKwcs(int cs);
    // The middle and high grades open an owned copy of the list entry as the lesson item.
    void openLessonCopy(int cs, const QString& number, const QString& kwbt);
    // Drops the open lesson item when it is an owned copy.
    void releaseKwml();
    // Makes `next` the held result (a child of this object), the old one goes later.
    template <class T> void hold(T*& slot, T* next);

    const Ids m_ids;
    LNRequestScope* m_pRequests = nullptr;
    WebApiMaterials* m_pMaterialsApi = nullptr;
    int m_nKwcs = -1;
    QList<KWMLItem*> m_lstKwml;
    WebApiKWML2Result* m_pKwml2 = nullptr;
    QList<WebApiKWML3Item*> m_lstKwml3;
    WebApiKWML3ContentItem* m_pKwml3Content = nullptr;
    KWMLItem* m_pKwml = nullptr;
    QList<KWFZItem*> m_lstMlfz;
    WebApiKWFZ2Result* m_pMlfz2 = nullptr;
    QList<KWZTJGItem*> m_lstKwztjg;
};
