// The page's checks in Firefox ESR (engine_suite.mjs).
import {engineSuite} from '../engine_suite.mjs';

engineSuite('firefox');
