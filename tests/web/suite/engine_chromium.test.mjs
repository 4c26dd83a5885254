// The page's checks in Chromium (engine_suite.mjs).
import {engineSuite} from '../engine_suite.mjs';

engineSuite('chromium');
