/*
 * Registers with Qt's meta-type system the record pointers and pointer lists used by the web API
 * classes, so properties of type T* and QList<T*> can be read through the meta-object and by QML.
 * registerAll must run before any of these values is read that way. Repeated calls return the same
 * type ids, so registering twice does no harm.
 */
#include "webapi/WebApiMetaTypes.h"

#include "webapi/WebApiGuoxuejingdianMLListItem.h"
#include "webapi/WebApiGuoxuejingdianZJListItem.h"
#include "webapi/WebApiHanzijiazuClass.h"
#include "webapi/WebApiHanzijiazuClassItem.h"
#include "webapi/WebApiKWFZ2Result.h"
#include "webapi/WebApiKWFZItem2.h"
#include "webapi/WebApiKWML2Item.h"
#include "webapi/WebApiKWML2Result.h"
#include "webapi/WebApiKWML2WordItem.h"
#include "webapi/WebApiKWML3ContentItem.h"
#include "webapi/WebApiKWML3Item.h"
#include "webapi/WebApiKaishuCategory.h"
#include "webapi/WebApiKaishuCategoryItem.h"
#include "webapi/WebApiKaishuCategoryItemInfo.h"
#include "webapi/WebApiKaishuCategoryItemInfoFHBH.h"
#include "webapi/WebApiKaishuCategoryItemInfoFZ.h"
#include "webapi/WebApiMingtieZTListItem.h"
#include "webapi/WebApiNewChujiCategory.h"
#include "webapi/WebApiNewChujiCategoryItem.h"
#include "webapi/WebApiNewChujiCategoryItemInfo.h"
#include "webapi/WebApiNewChujiCategoryItemInfoBHJJ.h"
#include "webapi/WebApiNewChujiCategoryItemInfoBHLX.h"
#include "webapi/WebApiNewChujiCategoryItemInfoFZJJ.h"
#include "webapi/WebApiNewChujiCategoryItemInfoFZLX.h"
#include "webapi/WebApiNewChujiCategoryItemInfoTZLX.h"
#include "webapi/WebApiQimengCategoryItem.h"
#include "webapi/WebApiShuowenjieziFZListItem.h"
#include "webapi/WebApiShuowenjieziMLListItem.h"
#include "webapi/WebApiXingkaiCategory.h"
#include "webapi/WebApiXingkaiCategoryItem.h"
#include "webapi/WebApiYingbiBihuaItem.h"
#include "webapi/WebApiYingbiBihuaListItem.h"
#include "webapi/WebApiYingbiBihuaSubCate.h"
#include "webapi/WebApiYingbiBushouListItem.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace {

// Registers both the pointer type and the list of pointers, because list properties such as fzjj
// are declared as QList<T*> and need their own registration.
template <class T> void registerItem()
{
    qRegisterMetaType<T*>();
    qRegisterMetaType<QList<T*>>();
}

} // namespace

void WebApiMetaTypes::registerAll()
{
    // QList<QString> is registered on its own because string-list properties such as bh_aside are
    // declared with that type.
    qRegisterMetaType<QList<QString>>();
    registerItem<WebApiNewChujiCategory>();
    registerItem<WebApiNewChujiCategoryItem>();
    registerItem<WebApiNewChujiCategoryItemInfo>();
    registerItem<WebApiNewChujiCategoryItemInfoBHJJ>();
    registerItem<WebApiNewChujiCategoryItemInfoBHLX>();
    registerItem<WebApiNewChujiCategoryItemInfoFZJJ>();
    registerItem<WebApiNewChujiCategoryItemInfoTZLX>();
    registerItem<WebApiNewChujiCategoryItemInfoFZLX>();
    // The Kaishu group covers the category, item and info records plus the FZ and FHBH entries
    // held in the info lists.
    registerItem<WebApiKaishuCategory>();
    registerItem<WebApiKaishuCategoryItem>();
    registerItem<WebApiKaishuCategoryItemInfo>();
    registerItem<WebApiKaishuCategoryItemInfoFZ>();
    registerItem<WebApiKaishuCategoryItemInfoFHBH>();
    registerItem<WebApiXingkaiCategory>();
    registerItem<WebApiXingkaiCategoryItem>();
    registerItem<WebApiQimengCategoryItem>();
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
    registerItem<WebApiKWML2Item>();
    registerItem<WebApiKWML2WordItem>();
    registerItem<WebApiKWFZItem2>();
    registerItem<WebApiKWML3Item>();
    registerItem<WebApiKWML3ContentItem>();
    // Results that QML reads directly (held by the main window).
    qRegisterMetaType<WebApiKWML2Result*>();
    // Unlike the items above, these two result types are registered as pointers only, with no
    // QList form.
    qRegisterMetaType<WebApiKWFZ2Result*>();
}
