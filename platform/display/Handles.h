/*
 * Declares the display node types and their shared pointers without needing the full class
 * definitions.
 */
#pragma once

#include <memory>

namespace platform {

class Node;
class Clip;
class TextField;
class StrokeLayer;

using NodePtr = std::shared_ptr<Node>;
using ClipPtr = std::shared_ptr<Clip>;
using TextFieldPtr = std::shared_ptr<TextField>;
using StrokeLayerPtr = std::shared_ptr<StrokeLayer>;

} // namespace platform
