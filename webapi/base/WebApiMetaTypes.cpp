/*
 * Registers the web-API item and result pointer types with Qt's meta-type system. This makes them
 * known by name at runtime for QVariant, queued signal connections and QML. registerAll() must run
 * before any such use, and calling it again is harmless because repeated registration returns the
 * same type id.
 */
#include "webapi/base/WebApiMetaTypes.h"

#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiKaishuCategoryItem.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfo.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfoFHBH.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfoFZ.h"
#include "webapi/courses/WebApiNewChujiCategory.h"
#include "webapi/courses/WebApiNewChujiCategoryItem.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfo.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoBHJJ.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoBHLX.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoFZJJ.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoFZLX.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoTZLX.h"
#include "webapi/courses/WebApiQimengCategoryItem.h"
#include "webapi/courses/WebApiXingkaiCategory.h"
#include "webapi/courses/WebApiXingkaiCategoryItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLListItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJListItem.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClass.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItem.h"
#include "webapi/materials/WebApiKWFZ2Result.h"
#include "webapi/materials/WebApiKWFZItem2.h"
#include "webapi/materials/WebApiKWML2Item.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWML2WordItem.h"
#include "webapi/materials/WebApiKWML3ContentItem.h"
#include "webapi/materials/WebApiKWML3Item.h"
#include "webapi/mingtie/WebApiMingtieZTListItem.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziFZListItem.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziMLListItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaListItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaSubCate.h"
#include "webapi/yingbi/WebApiYingbiBushouListItem.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace {

// Each item type is registered both as a single pointer and as a list of pointers, because results
// hand items over as QList<Item*>.
template <class T> void registerItem()
{
    qRegisterMetaType<T*>();
    qRegisterMetaType<QList<T*>>();
}

} // namespace

void WebApiMetaTypes::registerAll()
{
    // The string list is registered under the spelling QList<QString>, alongside the item types.
    qRegisterMetaType<QList<QString>>();
    // The course item families, each with its category, item and item-info types.
    registerItem<WebApiNewChujiCategory>();
    registerItem<WebApiNewChujiCategoryItem>();
    registerItem<WebApiNewChujiCategoryItemInfo>();
    registerItem<WebApiNewChujiCategoryItemInfoBHJJ>();
    registerItem<WebApiNewChujiCategoryItemInfoBHLX>();
    registerItem<WebApiNewChujiCategoryItemInfoFZJJ>();
    registerItem<WebApiNewChujiCategoryItemInfoTZLX>();
    registerItem<WebApiNewChujiCategoryItemInfoFZLX>();
    registerItem<WebApiKaishuCategory>();
    registerItem<WebApiKaishuCategoryItem>();
    registerItem<WebApiKaishuCategoryItemInfo>();
    registerItem<WebApiKaishuCategoryItemInfoFZ>();
    registerItem<WebApiKaishuCategoryItemInfoFHBH>();
    registerItem<WebApiXingkaiCategory>();
    registerItem<WebApiXingkaiCategoryItem>();
    registerItem<WebApiQimengCategoryItem>();
    // Stroke, classics, character-family, copybook, stroke-list, radical and Shuowenjiezi list
    // items.
    registerItem<WebApiYingbiBihuaItem>();
    registerItem<WebApiYingbiBihuaSubCate>();
    registerItem<WebApiGuoxuejingdianMLListItem>();
    registerItem<WebApiGuoxuejingdianZJListItem>();
    registerItem<WebApiHanzijiazuClass>();
    registerItem<WebApiHanzijiazuClassItem>();
    registerItem<WebApiMingtieZTListItem>();
    registerItem<WebApiYingbiBihuaListItem>();
    registerItem<WebApiYingbiBushouListItem>();
    registerItem<WebApiShuowenjieziMLListItem>();
    registerItem<WebApiShuowenjieziFZListItem>();
    // Textbook list and content item types.
    registerItem<WebApiKWML2Item>();
    registerItem<WebApiKWML2WordItem>();
    registerItem<WebApiKWFZItem2>();
    registerItem<WebApiKWML3Item>();
    registerItem<WebApiKWML3ContentItem>();
    // Results that QML reads directly (held by the main window).
    qRegisterMetaType<WebApiKWML2Result*>();
    // The two results are registered only as single pointers, because QML reads each one directly
    // as an object and never as a list.
    qRegisterMetaType<WebApiKWFZ2Result*>();
}
