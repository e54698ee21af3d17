// Result and item classes fed from the JSON fixtures in tests/data/webapi/:
// every case names the class, the reply envelope, the expected fields (a dump
// of the result) and the debug lines the result must write.
#include "LNTools/LNJson.h"
#include "webapi/account/UserLoginResult.h"
#include "webapi/account/UserRegisterResult.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "webapi/classes/WebApiClassCountResult.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiClassMemberCountResult.h"
#include "webapi/classes/WebApiClassMemberListResult.h"
#include "webapi/classes/WebApiCreateClassResult.h"
#include "webapi/classes/WebApiGradeListResult.h"
#include "webapi/classes/WebApiHomeworkerCheckListResult.h"
#include "webapi/classes/WebApiHomeworkerDetailResult.h"
#include "webapi/classes/WebApiHomeworkerListResult.h"
#include "webapi/classes/WebApiHomeworkerResult.h"
#include "webapi/classes/WebApiInternalClassListResult.h"
#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfo.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfo.h"
#include "webapi/courses/WebApiXingkaiCategoryItem.h"
#include "webapi/guoxuejingdian/GuoxuejingdianCatalogResult.h"
#include "webapi/guoxuejingdian/GuoxuejingdianResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJResult.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItemList.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassList.h"
#include "webapi/materials/CharacterEnjoyResult.h"
#include "webapi/materials/CharacterSearchHistoryResult.h"
#include "webapi/materials/LessonAudioResult.h"
#include "webapi/materials/MaterialCatalogListResult.h"
#include "webapi/materials/MaterialCourseListResult.h"
#include "webapi/materials/MaterialListResult.h"
#include "webapi/materials/WebApiKWFZ2Result.h"
#include "webapi/materials/WebApiKWFZResult.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWMLResult.h"
#include "webapi/materials/WebApiZTJGResult.h"
#include "webapi/materials/WebApiZTJGSZResult.h"
#include "webapi/mingtie/WebApiMingtieZTListResult.h"
#include "webapi/school/ClassGangQianBiResult.h"
#include "webapi/school/SchoolNetworkListResult.h"
#include "webapi/school/WAPIUpdateCheckResult.h"
#include "webapi/school/WebApiSchoolVersionResult.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziFZResult.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziMLResult.h"
#include "webapi/yingbi/WebApiYingbiBihuaItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaListResult.h"
#include "webapi/yingbi/WebApiYingbiBushouListResult.h"
#include "webapi/zishi/WebApiZishiCatalogListResult.h"
#include "webapi/zishi/WebApiZishiListResult.h"
#include "webapi/zishi/WebApiZishiSectionListResult.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QtTest>

#include <functional>

namespace {

// ---- the debug lines a result writes (category "qyt.webapi") -----------------
QStringList g_webApiLines;
// The handler that was active before initTestCase installed ours. Lines from other categories are
// passed on to it so that QtTest's own output still appears. cleanupTestCase puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Each message in category "qyt.webapi" is kept only in g_webApiLines and is not printed. Every
// other message goes to the previous handler. The category is checked for null first because
// messages logged without a category give a null pointer here. runCase clears the list before each
// case, so the list holds only the lines of the case being run.
void captureWebApiLines(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (context.category && qstrcmp(context.category, "qyt.webapi") == 0) {
        g_webApiLines.append(msg);
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, msg);
}

// ---- dumps: a result or item as JSON, to compare with the fixture -----------
QJsonValue json(const QString& v)
{
    // These overloads choose the JSON form from the field's C++ type, so the F and G macros need
    // no conversion per field. Strings, ints and bools map directly, and a QStringList becomes an
    // array of strings.
    return v;
}
QJsonValue json(int v)
{
    return v;
}
QJsonValue json(bool v)
{
    return v;
}
QJsonValue json(const QStringList& v)
{
    return QJsonArray::fromStringList(v);
}

// F reads a plain field and G calls a getter. Both stringize the member name as the key, so each
// dump key is exactly the C++ member name. The enclosing lambda must call its object `r` and its
// JSON object `o` for these macros to expand.
#define F(name) o.insert(QStringLiteral(#name), json(r.name))
#define G(name) o.insert(QStringLiteral(#name), json(r.name()))

// Declared ahead because dumpVariant and dumpObject call each other when a property holds a list
// of items that have their own properties.
QJsonObject dumpObject(const QObject* object);

// Turns one property value into JSON. A string, int, bool or string list maps directly. A
// QList<QString> property is handled after the switch. Any sequence that converts to QVariantList
// is walked element by element, and each element is dumped as an object. Any other type gives an
// empty array. For example, a property of type QList<Item*> holding two items gives an array of
// two objects, each carrying that item's own properties.
QJsonValue dumpVariant(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(v.toStringList());
    default:
        break;
    }
    if (v.userType() == qMetaTypeId<QList<QString>>())
        return QJsonArray::fromStringList(v.value<QList<QString>>());
    // A list of item pointers.
    QJsonArray array;
    // This is true for sequential containers that the meta-type system can iterate, which is how
    // the registered QList<Item*> properties get here.
    if (v.canConvert<QVariantList>()) {
        const QSequentialIterable list = v.value<QSequentialIterable>();
        // An element that is not a QObject pointer reads as null, and dumpObject turns that into
        // {}, so the array keeps one entry per element.
        for (const QVariant& element : list)
            array.append(dumpObject(element.value<QObject*>()));
    }
    return array;
}

// The object's own properties (not those of its base classes).
QJsonObject dumpObject(const QObject* object)
{
    // A null object dumps as an empty object rather than failing, so a missing nested item shows
    // up as {} in the comparison.
    QJsonObject o;
    if (!object)
        return o;
    const QMetaObject* mo = object->metaObject();
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName, so
    // only fields declared on this class appear in the dump. The fixtures' expected fields must
    // match exactly that set.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        o.insert(QString::fromLatin1(p.name()), dumpVariant(p.read(object)));
    }
    return o;
}

// Generic over any container that works with range-for. The given function decides how each
// element becomes JSON, and the array keeps the container's order.
template <class List, class Fn> QJsonArray dumpList(const List& list, Fn fn)
{
    QJsonArray array;
    for (const auto& r : list)
        array.append(fn(r));
    return array;
}

// Used for results whose items() are QObject-derived pointers. Each item is dumped by its own
// meta-properties under the key "items", so these classes need no field list written here.
template <class Result> QJsonObject withItems(const Result& result)
{
    return { { "items", dumpList(result.items(), [](const QObject* item) { return dumpObject(item); }) } };
}

// What one reply produced: the code the result reported after deserialize, and the JSON built by
// that class's dump function.
struct Outcome
{
    // Compared in runCase with the envelope's own "code" field.
    int code = 0;
    QJsonObject dump;
};
using Reader = std::function<Outcome(const QByteArray& reply)>;

// Builds the result the way a continuation does (no reply yet), then feeds it the body.
template <class Result, class Dump> Reader reader(Dump dump)
{
    // The lambda keeps its own copy of the dump function, so the returned Reader holds no
    // reference into reader's frame.
    return [dump](const QByteArray& reply) {
        // A null reply means nothing is read at construction time. The body arrives only through
        // deserialize, on the same path the class uses once its bytes are in hand.
        Result result(nullptr);
        result.deserialize(reply);
        return Outcome { result.code(), dump(result) };
    };
}

// Keys are the class names written in the fixtures' "class" field. runCase fails a case whose
// class has no entry here. Each dump lists the fields that are compared. The fixture's "expect"
// must carry exactly these keys, because QJsonObject equality compares every key on both sides.
QHash<QString, Reader> makeReaders()
{
    QHash<QString, Reader> m;
    // ---- account
    m["UserLoginResult"] = reader<UserLoginResult>([](const UserLoginResult& r) {
        QJsonObject o;
        // The G calls are joined by the comma operator, so each one runs in order as a single
        // statement.
        G(login_token), G(uid), G(avatar), G(nickname), G(offschool_cache);
        return o;
    });
    m["UserRegisterResult"] = reader<UserRegisterResult>([](const UserRegisterResult& r) {
        QJsonObject o;
        G(uid), G(username), G(login_token);
        return o;
    });
    // ---- classes and homework
    m["WebApiCreateClassResult"] = reader<WebApiCreateClassResult>([](const WebApiCreateClassResult& r) {
        QJsonObject o;
        G(bid), G(banji_name), G(banji_code), G(school_code), G(school_name);
        return o;
    });
    m["WebApiClassCountResult"] = reader<WebApiClassCountResult>([](const WebApiClassCountResult& r) {
        QJsonObject o;
        G(count);
        return o;
    });
    m["WebApiClassMemberCountResult"] = reader<WebApiClassMemberCountResult>([](const WebApiClassMemberCountResult& r) {
        QJsonObject o;
        G(count);
        return o;
    });
    m["WebApiClassListResult"] = reader<WebApiClassListResult>([](const WebApiClassListResult& res) {
        // The Record types of list results are plain structs, so F reads their fields directly
        // instead of calling getters.
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiClassListResult::Record& r) {
                                  QJsonObject o;
                                  F(bid), F(banji_code), F(banji_name), F(grade_id), F(classid), F(school_code),
                                      F(school_name), F(count);
                                  return o;
                              }) } };
    });
    m["WebApiClassMemberListResult"] = reader<WebApiClassMemberListResult>([](const WebApiClassMemberListResult& res) {
        // total comes from the envelope-level value and is dumped beside the records, so a fixture
        // can check that it differs from the number of items.
        return QJsonObject { { "total", res.total() },
            { "items", dumpList(res.items(), [](const WebApiClassMemberListResult::Record& r) {
                 QJsonObject o;
                 F(nickname), F(uid), F(avatar);
                 return o;
             }) } };
    });
    m["WebApiGradeListResult"] = reader<WebApiGradeListResult>([](const WebApiGradeListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiGradeListResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(grade_name);
                                  return o;
                              }) } };
    });
    m["WebApiInternalClassListResult"]
        = reader<WebApiInternalClassListResult>([](const WebApiInternalClassListResult& res) {
              return QJsonObject { { "items", dumpList(res.items(), [](const WebApiInternalClassListResult::Record& r) {
                                        QJsonObject o;
                                        F(id), F(class_name);
                                        return o;
                                    }) } };
          });
    m["WebApiHomeworkerResult"] = reader<WebApiHomeworkerResult>([](const WebApiHomeworkerResult& r) {
        QJsonObject o;
        G(work_id);
        return o;
    });
    m["WebApiHomeworkerListResult"] = reader<WebApiHomeworkerListResult>([](const WebApiHomeworkerListResult& res) {
        return QJsonObject { { "total", res.total() },
            { "items", dumpList(res.items(), [](const WebApiHomeworkerListResult::Record& r) {
                 QJsonObject o;
                 F(id), F(type), F(bid), F(kwbt), F(remark), F(start_time), F(end_time), F(material_id);
                 return o;
             }) } };
    });
    m["WebApiHomeworkerCheckListResult"]
        = reader<WebApiHomeworkerCheckListResult>([](const WebApiHomeworkerCheckListResult& res) {
              // domain is dumped beside total because the records' file paths are separate from
              // it, and the fixture checks both.
              return QJsonObject { { "total", res.total() }, { "domain", res.domain() },
                  { "items", dumpList(res.items(), [](const WebApiHomeworkerCheckListResult::Record& r) {
                       QJsonObject o;
                       F(uid), F(nickname), F(avatar), F(star_rating), F(work_remark), F(back_time), F(post_time);
                       // The inner lambda again names its element r and its object o, which shadow
                       // the outer ones, so F works the same way at the nested level for each
                       // record's files.
                       o.insert("files", dumpList(r.files, [](const WebApiHomeworkerCheckListResult::File& r) {
                           QJsonObject o;
                           F(id), F(fid), F(path);
                           return o;
                       }));
                       return o;
                   }) } };
          });
    m["WebApiHomeworkerDetailResult"]
        = reader<WebApiHomeworkerDetailResult>([](const WebApiHomeworkerDetailResult& res) {
              // The detail result has no items list, so its getters and its files list are dumped
              // as one flat object.
              return QJsonObject { { "star_rating", res.star_rating() }, { "work_remark", res.work_remark() },
                  { "back_time", res.back_time() }, { "post_time", res.post_time() },
                  { "files", dumpList(res.files(), [](const WebApiHomeworkerDetailResult::File& r) {
                       QJsonObject o;
                       F(id), F(fid), F(path);
                       return o;
                   }) } };
          });
    // ---- materials
    m["MaterialListResult"] = reader<MaterialListResult>([](const MaterialListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const MaterialListResult::Record& r) {
                                  QJsonObject o;
                                  F(vid), F(vname), F(grade_table_name), F(course_table_name), F(audio_show),
                                      F(is_qianbi);
                                  return o;
                              }) } };
    });
    m["MaterialCatalogListResult"] = reader<MaterialCatalogListResult>([](const MaterialCatalogListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const MaterialCatalogListResult::Record& r) {
                                  QJsonObject o;
                                  F(grade_id), F(KEWEN), F(KWURL);
                                  return o;
                              }) } };
    });
    m["MaterialCourseListResult"] = reader<MaterialCourseListResult>([](const MaterialCourseListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const MaterialCourseListResult::Record& r) {
                                  QJsonObject o;
                                  F(KEWEN), F(KWURL), F(ID), F(KW_TITLE), F(SZURL), F(KW_SZ), F(DUOYINZI), F(PINYIN),
                                      F(BUSHOU), F(ZUCI1), F(ZUCI2), F(ZUCI3), F(ZXJG), F(PINYIN2), F(PINYIN3),
                                      F(is_fenbi), F(is_gangbi), F(is_maobi), F(is_swjz), F(is_qianbi), F(VIDEO_PATH);
                                  return o;
                              }) } };
    });
    m["CharacterSearchHistoryResult"]
        = reader<CharacterSearchHistoryResult>([](const CharacterSearchHistoryResult& res) {
              return QJsonObject { { "items", dumpList(res.items(), [](const CharacterSearchHistoryResult::Record& r) {
                                        QJsonObject o;
                                        F(vid), F(kwsz);
                                        return o;
                                    }) } };
          });
    m["CharacterEnjoyResult"] = reader<CharacterEnjoyResult>([](const CharacterEnjoyResult& res) {
        QJsonObject authors;
        // JSON object keys must be strings, so each integer key of authors is written with
        // QString::number. For example, key 3 with the list ["a","b"] becomes "3": ["a","b"].
        for (auto it = res.authors().cbegin(); it != res.authors().cend(); ++it)
            authors.insert(QString::number(it.key()), QJsonArray::fromStringList(it.value()));
        return QJsonObject { { "file", res.file() }, { "word", res.word() }, { "authors", authors },
            { "styles", QJsonArray::fromStringList(res.styleNames()) } };
    });
    m["LessonAudioResult"] = reader<LessonAudioResult>([](const LessonAudioResult& res) {
        // The timed lines are dumped with start, text and duration as parseTimedLines produced
        // them, so a fixture checks the parsing as well as the plain fields.
        return QJsonObject { { "KEWEN", res.KEWEN() }, { "KWURL", res.KWURL() },
            { "text_video_url", res.text_video_url() },
            { "lines", dumpList(res.lines(), [](const LessonAudioResult::TimedLine& r) {
                 QJsonObject o;
                 F(start), F(text), F(duration);
                 return o;
             }) } };
    });
    m["WebApiZTJGResult"] = reader<WebApiZTJGResult>([](const WebApiZTJGResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiZTJGResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(type);
                                  return o;
                              }) } };
    });
    m["WebApiZTJGSZResult"] = reader<WebApiZTJGSZResult>([](const WebApiZTJGSZResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiZTJGSZResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(number), F(word), F(jgflgcfx), F(miaoshu), F(type), F(kwbt);
                                  return o;
                              }) } };
    });
    m["WebApiKWMLResult"] = reader<WebApiKWMLResult>([](const WebApiKWMLResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiKWMLResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(number), F(kwbt), F(jxsfz), F(bhjj), F(bhlx), F(ktlx1), F(ktlx1ms), F(ktlx2),
                                      F(ybfft1), F(ybffms), F(jgtdt1), F(jgtdms);
                                  return o;
                              }) } };
    });
    // KWML2 and KWFZ2 are dumped through their own meta-properties. Any nested item lists
    // therefore go through dumpVariant and come out as arrays of objects.
    m["WebApiKWML2Result"] = reader<WebApiKWML2Result>([](const WebApiKWML2Result& res) { return dumpObject(&res); });
    m["WebApiKWFZResult"] = reader<WebApiKWFZResult>([](const WebApiKWFZResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiKWFZResult::Record& r) {
                                  QJsonObject o;
                                  F(kwfz), F(number), F(kwbt), F(jxsfz), F(fzjx), F(is_swjz), F(is_bishun), F(is_fenbi),
                                      F(is_yingbi), F(ID);
                                  return o;
                              }) } };
    });
    // Same as KWML2 above: only the properties declared on this class itself appear.
    m["WebApiKWFZ2Result"] = reader<WebApiKWFZ2Result>([](const WebApiKWFZ2Result& res) { return dumpObject(&res); });
    // ---- catalogues
    m["GuoxuejingdianResult"] = reader<GuoxuejingdianResult>([](const GuoxuejingdianResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const GuoxuejingdianResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(name), F(author), F(created), F(remark);
                                  return o;
                              }) } };
    });
    m["GuoxuejingdianCatalogResult"] = reader<GuoxuejingdianCatalogResult>([](const GuoxuejingdianCatalogResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const GuoxuejingdianCatalogResult::Record& r) {
                                  QJsonObject o;
                                  F(id), F(total), F(outline), F(section), F(path);
                                  return o;
                              }) } };
    });
    // withItems takes the result type as its template argument, so the function it gives matches
    // the dump parameter that reader expects.
    m["WebApiGuoxuejingdianMLResult"] = reader<WebApiGuoxuejingdianMLResult>(withItems<WebApiGuoxuejingdianMLResult>);
    m["WebApiGuoxuejingdianZJResult"] = reader<WebApiGuoxuejingdianZJResult>(withItems<WebApiGuoxuejingdianZJResult>);
    m["WebApiHanzijiazuClassList"] = reader<WebApiHanzijiazuClassList>(withItems<WebApiHanzijiazuClassList>);
    m["WebApiHanzijiazuClassItemList"]
        = reader<WebApiHanzijiazuClassItemList>(withItems<WebApiHanzijiazuClassItemList>);
    m["WebApiMingtieZTListResult"] = reader<WebApiMingtieZTListResult>(withItems<WebApiMingtieZTListResult>);
    m["WebApiYingbiBihuaListResult"] = reader<WebApiYingbiBihuaListResult>(withItems<WebApiYingbiBihuaListResult>);
    m["WebApiYingbiBushouListResult"] = reader<WebApiYingbiBushouListResult>(withItems<WebApiYingbiBushouListResult>);
    m["WebApiShuowenjieziMLResult"] = reader<WebApiShuowenjieziMLResult>(withItems<WebApiShuowenjieziMLResult>);
    m["WebApiShuowenjieziFZResult"] = reader<WebApiShuowenjieziFZResult>(withItems<WebApiShuowenjieziFZResult>);
    m["WebApiZishiListResult"] = reader<WebApiZishiListResult>([](const WebApiZishiListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const WebApiZishiListResult::Record& r) {
                                  QJsonObject o;
                                  F(type), F(type_name);
                                  return o;
                              }) } };
    });
    m["WebApiZishiCatalogListResult"]
        = reader<WebApiZishiCatalogListResult>([](const WebApiZishiCatalogListResult& res) {
              return QJsonObject { { "items", dumpList(res.items(), [](const WebApiZishiCatalogListResult::Record& r) {
                                        QJsonObject o;
                                        F(sub_type), F(sub_type_name);
                                        return o;
                                    }) } };
          });
    m["WebApiZishiSectionListResult"]
        = reader<WebApiZishiSectionListResult>([](const WebApiZishiSectionListResult& res) {
              return QJsonObject { { "items", dumpList(res.items(), [](const WebApiZishiSectionListResult::Record& r) {
                                        QJsonObject o;
                                        F(url), F(medianame);
                                        return o;
                                    }) } };
          });
    // ---- version and hosts
    m["WAPIUpdateCheckResult"] = reader<WAPIUpdateCheckResult>([](const WAPIUpdateCheckResult& r) {
        QJsonObject o;
        // Every getter of the update check is listed, including created_time. The school version
        // dump below has the same fields except that one.
        G(id), G(name), G(type), G(content), G(url), G(version), G(version_code), G(is_force), G(created_time);
        return o;
    });
    m["WebApiSchoolVersionResult"] = reader<WebApiSchoolVersionResult>([](const WebApiSchoolVersionResult& r) {
        QJsonObject o;
        G(id), G(name), G(type), G(content), G(url), G(version), G(version_code), G(is_force);
        return o;
    });
    m["SchoolNetworkListResult"] = reader<SchoolNetworkListResult>([](const SchoolNetworkListResult& res) {
        return QJsonObject { { "items", dumpList(res.items(), [](const SchoolNetworkListResult::Record& r) {
                                  QJsonObject o;
                                  F(name), F(url);
                                  return o;
                              }) } };
    });
    // A single flag, so the dump holds one key.
    m["ClassGangQianBiResult"] = reader<ClassGangQianBiResult>([](const ClassGangQianBiResult& r) {
        QJsonObject o;
        G(is_show);
        return o;
    });
    return m;
}

} // namespace

// Each fixture group pairs a _data slot, which loads one JSON file into rows, with a test slot
// that runs runCase once per row. QtTest calls the _data slot before its test. The remaining slots
// build their own input in code.
class TestWebApiResults : public QObject
{
    Q_OBJECT
private slots:
    // Must run before any case: it registers the item meta-types, fills m_readers and installs the
    // capture handler.
    void initTestCase();
    void cleanupTestCase();
    // The file name is relative to the webapi folder of the test data directory.
    void accountResults_data() { loadCases("results_account.json"); }
    void accountResults() { runCase(); }
    void classResults_data() { loadCases("results_class.json"); }
    void classResults() { runCase(); }
    void materialsResults_data() { loadCases("results_materials.json"); }
    void materialsResults() { runCase(); }
    void catalogueResults_data() { loadCases("results_catalogues.json"); }
    void catalogueResults() { runCase(); }
    void versionResults_data() { loadCases("results_version.json"); }
    void versionResults() { runCase(); }
    void itemsAreOwnedAndCanBeTaken();
    void mappedChildrenBelongToTheirParent();
    void timedLinesOfOneLine();
    void registryKnowsEveryItemClass_data();
    void registryKnowsEveryItemClass();

private:
    // Static because it only adds QtTest columns and rows. It uses no member state.
    static void loadCases(const char* file);
    void runCase();

    // Filled once in initTestCase and read by runCase for every row.
    QHash<QString, Reader> m_readers;
};

void TestWebApiResults::initTestCase()
{
    // Registration comes first because runCase and registryKnowsEveryItemClass look up item
    // classes by their type name through QMetaType.
    WebApiMetaTypes::registerAll();
    m_readers = makeReaders();
    // Installed last, so everything logged from here on, up to cleanupTestCase, goes through
    // captureWebApiLines.
    g_previousHandler = qInstallMessageHandler(captureWebApiLines);
}

void TestWebApiResults::cleanupTestCase()
{
    // Restores the handler saved in initTestCase, so later output no longer goes into
    // g_webApiLines.
    qInstallMessageHandler(g_previousHandler);
}

// The fixture must be a JSON array of objects with "name", "class", "path", "reply", "expect" and
// "debug" fields. A missing "debug" gives an empty list, so that case expects no lines. If the
// file does not open or does not parse, the QVERIFY returns from here and no rows are added.
void TestWebApiResults::loadCases(const char* file)
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QJsonObject>("expect");
    QTest::addColumn<QStringList>("debug");

    // XW_TEST_DATA_DIR must be a string literal set by the build, because it is joined to the
    // literal at compile time.
    QFile f(QStringLiteral(XW_TEST_DATA_DIR "/webapi/") + QString::fromLatin1(file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    QVERIFY2(doc.isArray(), qPrintable(error.errorString()));
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject c = v.toObject();
        QStringList debug;
        for (const QJsonValue& line : c.value("debug").toArray())
            debug.append(line.toString());
        // The reply object is written back out as compact bytes, so every result reads the same
        // raw body it would get from the server.
        QTest::newRow(c.value("name").toString().toUtf8().constData())
            << c.value("class").toString() << c.value("path").toString()
            << QJsonDocument(c.value("reply").toObject()).toJson(QJsonDocument::Compact) << c.value("expect").toObject()
            << debug;
    }
}

// A case takes one of two paths. With the "fromJson:" prefix, the reply is mapped by LNJson onto
// an item class. Otherwise the result class named in cls deserializes the reply. Both paths end
// with a dump that is compared with "expect", and with the captured lines compared with "debug".
void TestWebApiResults::runCase()
{
    QFETCH(QString, cls);
    QFETCH(QString, path);
    QFETCH(QByteArray, reply);
    QFETCH(QJsonObject, expect);
    QFETCH(QStringList, debug);

    // Cleared before the reply is read, so lines written by earlier cases are not counted.
    g_webApiLines.clear();
    QJsonObject dump;
    // For example, "fromJson:WebApiKaishuCategory" gives the type name "WebApiKaishuCategory*".
    // That name is then looked up among the registered pointer types.
    static const QLatin1String kMapped("fromJson:");
    if (cls.startsWith(kMapped)) {
        // The controllers' way: a plain envelope, then LNJson onto the item class.
        const QByteArray type = cls.mid(kMapped.size()).toLatin1() + '*';
        // This only resolves if the pointer type was registered, which
        // WebApiMetaTypes::registerAll does in initTestCase.
        const QMetaObject* mo = QMetaType::metaObjectForType(QMetaType::type(type.constData()));
        QVERIFY2(mo, type.constData());
        // path picks the node inside the reply that is mapped. The QScopedPointer deletes the
        // object at the end of the branch.
        QScopedPointer<QObject> object(LNJson::fromJson(mo, QJsonDocument::fromJson(reply).object(), path));
        QVERIFY(object);
        // The mapped object must come back without a parent. Otherwise the scoped pointer and a
        // parent would both own it.
        QCOMPARE(object->parent(), static_cast<QObject*>(nullptr));
        dump = dumpObject(object.data());
    } else {
        // A class with no reader fails here, with its name as the message.
        QVERIFY2(m_readers.contains(cls), qPrintable(cls));
        const Outcome outcome = m_readers.value(cls)(reply);
        // Faulty "data" only writes debug lines: the server's code stays.
        QCOMPARE(outcome.code, QJsonDocument::fromJson(reply).object().value("code").toInt());
        dump = outcome.dump;
    }
    // QVERIFY on its own would not show the two objects, so both are printed compactly before the
    // check.
    if (dump != expect) {
        qWarning().noquote() << "got:     " << QJsonDocument(dump).toJson(QJsonDocument::Compact);
        qWarning().noquote() << "expected:" << QJsonDocument(expect).toJson(QJsonDocument::Compact);
    }
    QVERIFY(dump == expect);
    // Compared as lists, so both the order and the number of lines must match.
    QCOMPARE(g_webApiLines, debug);
}

void TestWebApiResults::itemsAreOwnedAndCanBeTaken()
{
    // The second record gives total as a string, "30", and the item still reads it as the int 30.
    const QByteArray reply
        = R"({"code":200,"msg":"ok","data":[{"title":"多宝塔碑","total":24},{"title":"玄秘塔碑","total":"30"}]})";
    QList<WebApiMingtieZTListItem*> taken;
    QPointer<WebApiMingtieZTListItem> kept;
    {
        // A null reply and deserialize fill the result exactly as the reader helper does.
        WebApiMingtieZTListResult result(nullptr);
        result.deserialize(reply);
        QCOMPARE(result.items().size(), 2);
        // takeItems hands the items to the caller and leaves the result's list empty. The result's
        // destructor then no longer deletes them.
        taken = result.takeItems();
        QVERIFY(result.items().isEmpty());
    }
    // The caller owns taken items; they outlive the result.
    QCOMPARE(taken.size(), 2);
    // The taken items are read after the result has gone out of scope, which shows they were not
    // deleted with it.
    QCOMPARE(taken.at(1)->title(), QStringLiteral("玄秘塔碑"));
    QCOMPARE(taken.at(1)->total(), 30);
    // Once taken, the items are this test's to delete.
    qDeleteAll(taken);
    {
        WebApiMingtieZTListResult result(nullptr);
        result.deserialize(reply);
        // QPointer becomes null when the QObject it tracks is deleted. That lets the test see the
        // destruction of an item it never owned.
        kept = result.items().first();
        QVERIFY(kept);
    }
    // Items not taken die with the result.
    QVERIFY(kept.isNull());
}

void TestWebApiResults::mappedChildrenBelongToTheirParent()
{
    const QJsonObject root = QJsonDocument::fromJson(
        R"({"disable_id":["3"],"list":[{"id":"1","title":"基本笔画"},{"id":"2","title":"偏旁部首"}]})")
                                 .object();
    // Tracks the first item so the test can tell when it is deleted.
    QPointer<WebApiKaishuCategoryItem> first;
    {
        // LNJson builds the category and its list items from root. The items get the category as
        // their parent.
        QScopedPointer<WebApiKaishuCategory> cats(LNJson::fromJson<WebApiKaishuCategory>(root));
        QVERIFY(cats);
        QCOMPARE(cats->list().size(), 2);
        first = cats->list().first();
        QCOMPARE(first->parent(), cats.data());
        // Replacing the list deletes the items that are dropped.
        QPointer<WebApiKaishuCategoryItem> second = cats->list().at(1);
        // Keeping only first in the new list must delete second, the item that was dropped, while
        // first survives.
        cats->setList({ first.data() });
        QVERIFY(second.isNull());
        QVERIFY(!first.isNull());
    }
    // first was still a child of cats, so it was deleted when the scoped pointer destroyed cats.
    QVERIFY(first.isNull());
}

void TestWebApiResults::timedLinesOfOneLine()
{
    // A single line (no line break at all) still gives its one timed line.
    const auto lines = LessonAudioResult::parseTimedLines(QStringLiteral("[00:03.50]床前明月光"));
    QCOMPARE(lines.size(), 1);
    // The tag "[00:03.50]" gives 3050: three seconds is 3000 ms, and the fraction ".50" adds 50.
    // The only line has no following line, so its duration is 0.
    QCOMPARE(lines.first().start, 3050);
    QCOMPARE(lines.first().text, QStringLiteral("床前明月光"));
    QCOMPARE(lines.first().duration, 0);
    // A line with no tag, together with a line whose tag the parser rejects, gives an empty list.
    QVERIFY(LessonAudioResult::parseTimedLines(QStringLiteral("没有时间标签\n[75:00.00]无效时间")).isEmpty());
}

void TestWebApiResults::registryKnowsEveryItemClass_data()
{
    QTest::addColumn<QByteArray>("cls");
    // Each row names an item class that LNJson may have to build from its type name while mapping
    // nested lists.
    QTest::newRow("WebApiNewChujiCategory") << QByteArray("WebApiNewChujiCategory");
    QTest::newRow("WebApiNewChujiCategoryItem") << QByteArray("WebApiNewChujiCategoryItem");
    QTest::newRow("WebApiNewChujiCategoryItemInfo") << QByteArray("WebApiNewChujiCategoryItemInfo");
    QTest::newRow("WebApiNewChujiCategoryItemInfoBHJJ") << QByteArray("WebApiNewChujiCategoryItemInfoBHJJ");
    QTest::newRow("WebApiNewChujiCategoryItemInfoBHLX") << QByteArray("WebApiNewChujiCategoryItemInfoBHLX");
    QTest::newRow("WebApiNewChujiCategoryItemInfoFZJJ") << QByteArray("WebApiNewChujiCategoryItemInfoFZJJ");
    QTest::newRow("WebApiNewChujiCategoryItemInfoTZLX") << QByteArray("WebApiNewChujiCategoryItemInfoTZLX");
    QTest::newRow("WebApiNewChujiCategoryItemInfoFZLX") << QByteArray("WebApiNewChujiCategoryItemInfoFZLX");
    QTest::newRow("WebApiKaishuCategory") << QByteArray("WebApiKaishuCategory");
    QTest::newRow("WebApiKaishuCategoryItem") << QByteArray("WebApiKaishuCategoryItem");
    QTest::newRow("WebApiKaishuCategoryItemInfo") << QByteArray("WebApiKaishuCategoryItemInfo");
    QTest::newRow("WebApiKaishuCategoryItemInfoFZ") << QByteArray("WebApiKaishuCategoryItemInfoFZ");
    QTest::newRow("WebApiKaishuCategoryItemInfoFHBH") << QByteArray("WebApiKaishuCategoryItemInfoFHBH");
    QTest::newRow("WebApiXingkaiCategory") << QByteArray("WebApiXingkaiCategory");
    QTest::newRow("WebApiXingkaiCategoryItem") << QByteArray("WebApiXingkaiCategoryItem");
    QTest::newRow("WebApiQimengCategoryItem") << QByteArray("WebApiQimengCategoryItem");
    QTest::newRow("WebApiYingbiBihuaItem") << QByteArray("WebApiYingbiBihuaItem");
    QTest::newRow("WebApiYingbiBihuaSubCate") << QByteArray("WebApiYingbiBihuaSubCate");
    QTest::newRow("WebApiGuoxuejingdianMLListItem") << QByteArray("WebApiGuoxuejingdianMLListItem");
    QTest::newRow("WebApiGuoxuejingdianZJListItem") << QByteArray("WebApiGuoxuejingdianZJListItem");
    QTest::newRow("WebApiHanzijiazuClass") << QByteArray("WebApiHanzijiazuClass");
    QTest::newRow("WebApiHanzijiazuClassItem") << QByteArray("WebApiHanzijiazuClassItem");
    QTest::newRow("WebApiMingtieZTListItem") << QByteArray("WebApiMingtieZTListItem");
    QTest::newRow("WebApiYingbiBihuaListItem") << QByteArray("WebApiYingbiBihuaListItem");
    QTest::newRow("WebApiYingbiBushouListItem") << QByteArray("WebApiYingbiBushouListItem");
    QTest::newRow("WebApiShuowenjieziMLListItem") << QByteArray("WebApiShuowenjieziMLListItem");
    QTest::newRow("WebApiShuowenjieziFZListItem") << QByteArray("WebApiShuowenjieziFZListItem");
    QTest::newRow("WebApiKWML2Item") << QByteArray("WebApiKWML2Item");
    QTest::newRow("WebApiKWML2WordItem") << QByteArray("WebApiKWML2WordItem");
    QTest::newRow("WebApiKWFZItem2") << QByteArray("WebApiKWFZItem2");
}

void TestWebApiResults::registryKnowsEveryItemClass()
{
    // What LNJson needs to build a list element from its type name alone.
    QFETCH(QByteArray, cls);
    // The pointer type must be registered under the name cls followed by "*".
    const int pointerType = QMetaType::type(cls + '*');
    QVERIFY2(pointerType != QMetaType::UnknownType, cls.constData());
    // The list type is looked up by its spelled name, for example "QList<WebApiKaishuCategory*>",
    // because LNJson meets list properties under that name.
    QVERIFY(QMetaType::type("QList<" + cls + "*>") != QMetaType::UnknownType);
    const QMetaObject* mo = QMetaType::metaObjectForType(pointerType);
    QVERIFY(mo);
    // The registered meta-object must belong to that exact class and not to a base class.
    QCOMPARE(QByteArray(mo->className()), cls);
    // newInstance returns null unless the class has an invokable constructor, so this checks that
    // LNJson can create the class.
    QScopedPointer<QObject> instance(mo->newInstance());
    QVERIFY(instance);
    // Every property can be written.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        QVERIFY2(mo->property(i).isWritable(), mo->property(i).name());
}

// The tests need an event loop but no GUI.
QTEST_GUILESS_MAIN(TestWebApiResults)
#include "tst_webapi_results.moc"
