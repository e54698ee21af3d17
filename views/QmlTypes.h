#pragma once
// Registers every native type the QML screens use, in module "cn.qingyan.cbe" 1.0.
void registerQmlTypes();
