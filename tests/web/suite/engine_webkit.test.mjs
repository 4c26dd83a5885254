// The page's checks in WebKitGTK (engine_suite.mjs), with five whole games in a row: the
// engine's page process once died within a game, asserting on its GPU canvas.
import {engineSuite} from '../engine_suite.mjs';

engineSuite('webkit', {games: 5});
