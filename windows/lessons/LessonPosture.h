#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class LNRequestScope;
class WebApiZishi;
class WebApiZishiCatalogListResult;
class WebApiZishiSectionListResult;

// Seated posture and pen holding: the sub-types of each kind and, per
// sub-type, its sections with their video URLs (built once, with the video
// host chosen when they arrive). The main window owns it and forwards its
// interface to QML.
class LessonPosture : public QObject
{
    Q_OBJECT
public:
    // The ids one kind reports with, the main window's.
    struct Ids
    {
        int categoriesLoaded;
        int sectionsLoaded;
    };

    LessonPosture(const Ids& posture, const Ids& penHolding, QObject* parent);
    ~LessonPosture() override;

    // 1 when held, 0 when a load went out.
    int loadCategories(bool penHolding, const QString& zst);
    // 1 when held, 0 when a load went out, -1 without categories, -2 for an unknown sub-type.
    int loadSections(bool penHolding, const QString& subtype);
    QString sectionVideoUrl(const QString& subtype, int idx) const;
    // [{"sub_type", "sub_type_name"}, ...]
    QVariantList categoryList(bool penHolding) const;
    // Section names of a loaded sub-type of either kind, in order.
    QStringList sectionNames(const QString& subtype) const;

signals:
    void stateNotify(int id, int nRet, const QVariant& oRet);

private:
    // One kind (seated posture or pen holding): its categories and sections.
    struct Kind
    {
        Ids ids;
        QString catKey;
        QString secKey;
        WebApiZishiCatalogListResult* categories = nullptr;
        QHash<QString, WebApiZishiSectionListResult*> sections;
    };
    Kind& kind(bool penHolding) { return penHolding ? m_penHolding : m_posture; }

    LNRequestScope* m_pRequests = nullptr;
    WebApiZishi* m_pApi = nullptr;
    Kind m_posture;
    Kind m_penHolding;
};
