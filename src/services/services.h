// Every process-wide service, for the widgets, components and scenes that use many of them.
// Include the header of each service that you call.
#pragma once

#include <string_view>
#include <vector>

namespace jolo {

class Ads;
class Analytics;
class Assets;
class BackKey;
class Bmf;
class Channels;
class CommandQueue;
class CommandThrottle;
class Database;
class Director;
class Engine;
class Fonts;
class History;
class Images;
class Input;
class Manager;
class MessageBus;
class Music;
class Particles;
class Physics;
class Promote;
class Random;
class Sfx;
class Sounds;
class SpriteFactory;
class Timers;
class Transitions;
class Translation;
class Trigger;
class Tween;
struct AppsData;
struct BuildSettings;
struct CurrentGame;
struct Layout;
struct MenuData;
struct Product;
struct Switches;
struct Vocabulary;

namespace trevik {
class Context;
}

struct Services {
  Engine& engine;
  Random& random;
  Input& input;
  Timers& timers;  // these two run on while a game is paused...
  Transitions& transitions;
  Trigger& trigger;  // ...and these two belong to the game
  Tween& tween;
  CommandQueue& queue;
  CommandThrottle& throttle;

  Switches& switches;
  const BuildSettings& settings;
  const Layout& system;
  const Product& product;
  const Vocabulary& vocab;
  const MenuData& menu;
  const AppsData& apps;

  Director& director;
  History& history;
  Manager& controller;
  MessageBus& bus;
  BackKey& androidBackButton;
  CurrentGame& game;

  Database& db;
  Translation& translation;
  Physics& physics;

  Images& images;
  Assets& assets;
  SpriteFactory& sprites;
  Fonts& fonts;
  Bmf& bmf;
  Particles& particles;

  Channels& channels;
  Sounds& sounds;
  Sfx& sfx;
  Music& music;

  Analytics& analytics;
  Ads& ads;
  Promote& promote;

  // Only while a message-driven game runs: its context, and the names of what that offers.
  trevik::Context* context = nullptr;
  std::vector<std::string_view> contextNames;
};

}  // namespace jolo
