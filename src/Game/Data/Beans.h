/*
 * Forward-declares the row classes that the schemas generate and brings them, with the enum Const,
 * into the namespace Game. A header can then name a row by reference or pointer without including
 * its schema, while Const comes with its full definition and can be passed by value.
 * Game::UnitBean and Gameconfig::UnitBean are one type. A new row needs both a declaration and a
 * using line here.
 */
#pragma once

#include "Gameconfig/const.pb.h"

// Declares the table rows that the game reads. To read a row's fields, include its schema's header as well:
// "Gameconfig/logic.pb.h" for a UnitBean.
namespace Gameconfig
{
class BulletBean;
class BulletviewBean;
class ConfigplayerBean;
class FirstrechargeBean;
class FishbaitBean;
class Gachapetweight1Bean;
class LevelBean;
class LeveldropsBean;
class LevelfirstclearrewardsBean;
class LevelorderBean;
class MasterskillBean;
class PetcombineBean;
class SkarvelscoinBean;
class SkillattrBean;
class TalentpointBean;
class TalenttreeBean;
class TutorialBean;
class UnitBean;
class UnitviewBean;
}

namespace Game
{
using Gameconfig::Const;

using Gameconfig::BulletBean;
using Gameconfig::BulletviewBean;
using Gameconfig::ConfigplayerBean;
using Gameconfig::FirstrechargeBean;
using Gameconfig::FishbaitBean;
using Gameconfig::Gachapetweight1Bean;
using Gameconfig::LevelBean;
using Gameconfig::LeveldropsBean;
using Gameconfig::LevelfirstclearrewardsBean;
using Gameconfig::LevelorderBean;
using Gameconfig::MasterskillBean;
using Gameconfig::PetcombineBean;
using Gameconfig::SkarvelscoinBean;
using Gameconfig::SkillattrBean;
using Gameconfig::TalentpointBean;
using Gameconfig::TalenttreeBean;
using Gameconfig::TutorialBean;
using Gameconfig::UnitBean;
using Gameconfig::UnitviewBean;
}
