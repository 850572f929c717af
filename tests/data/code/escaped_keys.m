@implementation Ttab	key

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.in = [dict objectForKey:@"in"];
    }
    return self;
}

@end

@implementation new
line_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.q = [[dict objectForKey:@"q"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a"b = [[dict objectForKey:@"a\"b"] intValue];
        self.back\slash = [dict objectForKey:@"back\\slash"];

        NSArray* rawArray_new
line = [dict objectForKey:@"new\nline"];
        NSMutableArray* array_new
line = [NSMutableArray arrayWithCapacity:[rawArray_new
line count]];
        for (NSDictionary* sub_new
line in rawArray_new
line)
        {
            new
line_Item* item = [[new
line_Item alloc] initWithDictionary:sub_new
line];
            [array_new
line addObject:item];
        }
        self.new
line = array_new
line;

        self.tab	key = [[Ttab	key alloc] initWithDictionary:[dict objectForKey:@"tab\tkey"]];
        self.ctl = [[dict objectForKey:@"ctl\001\037"] boolValue];
        self.名前 = [dict objectForKey:@"名前"];
        self.pct%s = [dict objectForKey:@"pct%s"];
    }
    return self;
}

@end

