/*
 * Holds the measurements of the ten puppets and looks them up by English word. Body, head and tail
 * are centres in the double-size drawing, and toPuppet moves them so that the point half a body
 * height below the body's centre lands on the offset. For the bear that point is (202.8, 400.45)
 * and lands on (0, 10); its head at (189.8, 168.45) lands on (-6.5, -106). Changing a body centre
 * or height therefore moves the other parts as well.
 */
#include "animals/puppet/puppet_table.h"

#include <algorithm>
#include <stdexcept>

namespace jolo {
namespace {

using enum LoopDirection;
using Tail = PuppetDesign::Tail;

// clang-format off
constexpr PuppetDesign PUPPETS[] = {
    // word    offset    tail                         body and its height     head
    //     wink                 happy                     sad                   eyes
    {"bear",   {0, 10},  {},                          {202.8, 232.45},  336,  {189.8, 168.45},
           {1, 15, 1500},       {16, 8, 2000},            {24, 4, 2000}, 0.46},
    {"bird",   {20, 0},  {},                          {221.6, 292.9},   178,  {163.7, 214.4},
           {1, 3, 500, Bounce}, {6, 2, 2000, Bounce},     {8, 1, 2000}, 0.46},
    {"cat",    {-3, 0},  Tail{{142.45, 284.65}, 8},   {243.1, 305.4},   166,  {257.5, 185.35},
           {1, 5, 500},         {6, 3, 700, Forward, 2},  {9, 1, 2000}, 0.54},
    {"dog",    {-9, 0},  Tail{{300.45, 267.35}, 13},  {162.25, 281.85}, 200,  {90.3, 163.25},
           {1, 5, 500},         {6, 14, 900},             {20, 2, 1000}, 0.47},
    {"lion",   {23, 0},  {},                          {237.35, 286.6},  196,  {123.5, 171.7},
           {1, 5, 500},         {5, 3, 1300, Bounce},     {8, 2, 1300}, 0.49},
    {"monkey", {-18, 5}, Tail{{291.25, 224.95}, 4},   {157.85, 289.95}, 204,  {150.85, 168.05},
           {1, 5, 500},         {7, 1, 2000},             {8, 1, 2000}, 0.51},
    {"mouse",  {0, 0},   Tail{{100.9, 313.6}, 12},    {197.5, 328.55},  116,  {191.15, 249.75},
           {1, 10, 500},        {12, 2, 1200},            {15, 1, 2000}, 0.61},
    {"pig",    {0, 0},   Tail{{55.6, 265.6}, 7},      {206.85, 296.8},  188,  {268.55, 228.85},
           {1, 7, 500},         {8, 2, 800},              {10, 1, 2000}, 0.41},
    {"rabbit", {20, 0},  {},                          {210.95, 312.75}, 132,  {180.5, 177.75},
           {1, 4, 500},         {5, 3, 1000},             {8, 2, 2000}, 0.71},
    {"tiger",  {-6, 0},  {},                          {202.25, 281.1},  208,  {238.45, 170.05},
           {1, 4, 500},         {6, 7, 1000},             {14, 2, 1500, Bounce}, 0.49},
};
// clang-format on

}  // namespace

// The result refers into the constant table, so it stays valid for the whole run and callers may
// keep it.
const PuppetDesign& puppetDesign(std::string_view word) {
  // Compares the whole word, case included: "Bear" finds nothing.
  const auto* found = std::ranges::find(PUPPETS, word, &PuppetDesign::word);
  // The end pointer lies past the last row, so this test has to come before the dereference.
  if (found == std::end(PUPPETS)) throw std::invalid_argument("no puppet for " + std::string(word));
  return *found;
}

}  // namespace jolo
